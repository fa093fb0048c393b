// morvo-layout-node: writes the main dialog's pixel layout, as the page
// lays the window out from it, into the file named by its argument. Run
// when the page is built, so that the page knows its geometry before the
// game's module has loaded.
//
//   node morvo-layout-node.js OUTPUT.json

#include <fstream>
#include <iostream>

#include "web/bindings/page_layout.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: morvo-layout-node OUTPUT.json\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << morvo::web::layoutJson() << '\n';
  return out.flush() ? 0 : 1;
}
