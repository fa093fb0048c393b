// morvo-solve-node: the solve command of morvo-cli, built to WebAssembly and
// run in node, so that its exact values can be set beside the native build's.
//
//   node morvo-solve-node.js [--all] [--stats] [--threads N] [--hash MB] < positions

#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "tools/cli/solve_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return morvo::cli::runSolve(std::span<const std::string_view>(args.data(), args.size()), std::cin,
                              std::cout, std::cerr, nullptr);
}
