// morvo-layout-node: writes the page's layout (layoutJson) into the file
// named by its first argument. Run when the page is built, so that the page
// knows its geometry and its menus before the game's module has loaded.
//
//   node morvo-layout-node.js OUTPUT.json COMMAND_BAR.bin DIALOG=POINTS...
//
// COMMAND_BAR.bin is the command bar definition of res/; each DIALOG=POINTS
// names a dialog and the points of its template font.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "web/bindings/page_layout.h"

namespace {

std::optional<morvo::layout::CommandBarDefinition> readCommandBar(const char* path) {
  const auto bytes = morvo::web::readFileBytes(path);
  if (!bytes) return std::nullopt;
  return morvo::layout::parseCommandBar(*bytes);
}

std::optional<std::pair<std::string, int>> dialogFont(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string::npos || equals == 0) return std::nullopt;
  try {
    std::size_t end = 0;
    const int points = std::stoi(argument.substr(equals + 1), &end);
    if (equals + 1 + end != argument.size()) return std::nullopt;
    return std::pair{argument.substr(0, equals), points};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int usage() {
  std::cerr << "usage: morvo-layout-node OUTPUT.json COMMAND_BAR.bin DIALOG=POINTS...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const auto commandBar = readCommandBar(argv[2]);
  if (!commandBar) {
    std::cerr << "morvo-layout-node: " << argv[2] << " is no command bar definition\n";
    return 1;
  }
  morvo::web::PageResources resources{*commandBar, {}};
  for (int i = 3; i < argc; ++i) {
    const auto font = dialogFont(argv[i]);
    if (!font) return usage();
    resources.dialogFontPoints.push_back(*font);
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << morvo::web::layoutJson(resources) << '\n';
  return out.flush() ? 0 : 1;
}
