// morvo-best-node: the best command of morvo-cli, built to WebAssembly and
// run in node, so that its answers can be set beside the native build's.
//
//   node morvo-best-node.js LEVEL [--values] [--stats] < positions

#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "tools/cli/best_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return morvo::cli::runBest(std::span<const std::string_view>(args.data(), args.size()), std::cin,
                             std::cout, std::cerr);
}
