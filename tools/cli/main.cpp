// morvo-cli: the computer player and the game's commands on the command line.

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "best_command.h"
#include "command_input.h"
#include "gtp_command.h"
#include "match_command.h"
#include "review_command.h"
#include "session_command.h"
#include "solve_command.h"
#include "standard_streams.h"
#include "usage.h"

namespace {

bool isHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

int runCommandLine(const std::vector<std::string_view>& args) {
  if (args.empty()) {
    std::cerr << "morvo-cli: missing command\n\n" << morvo::cli::programUsage();
    return morvo::cli::kBadInput;
  }
  const std::string_view command = args.front();
  // Safe to step past the first element because the empty case has returned above.
  const std::span<const std::string_view> rest(args.begin() + 1, args.end());
  if (isHelp(command)) {
    std::cout << morvo::cli::programUsage();
    return 0;
  }
  if (command == "--version") {
    std::cout << "morvo-cli " << MORVO_VERSION << '\n';
    return 0;
  }
  // Help is looked for anywhere after the command and before the command runs, so "match --games
  // --help" prints the usage instead of complaining about a value. When commandUsage returns
  // nothing, control goes on to the dispatch below.
  if (const std::optional<std::string> usage = morvo::cli::commandUsage(command);
      usage && std::any_of(rest.begin(), rest.end(), isHelp)) {
    std::cout << *usage;
    return 0;
  }
  if (command == "best") return morvo::cli::runBest(rest, std::cin, std::cout, std::cerr);
  if (command == "solve") {
    // isatty gives 1 only for a terminal, so with standard error sent to a file or pipe runSolve
    // gets a null last argument.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    return morvo::cli::runSolve(rest, std::cin, std::cout, std::cerr,
                                terminal ? &std::cerr : nullptr);
  }
  if (command == "gtp") return morvo::cli::runGtp(rest, std::cin, std::cout, std::cerr);
  if (command == "match") return morvo::cli::runMatch(rest, std::cout, std::cerr);
  if (command == "review") return morvo::cli::runReview(rest, std::cin, std::cout, std::cerr);
  // The session command takes no arguments; with any present this test fails and the next one
  // names the first of them.
  if (command == "session" && rest.empty()) {
    return morvo::cli::runSession(std::cin, std::cout, std::cerr);
  }
  if (command == "session") {
    std::cerr << "morvo-cli session: unexpected argument '" << rest.front() << "'\n";
    return morvo::cli::kBadInput;
  }
  std::cerr << "morvo-cli: unknown command '" << command << "'\n\n" << morvo::cli::programUsage();
  return morvo::cli::kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  // Constructed before the command runs, and its finish turns the command's status into the exit
  // code of the process.
  morvo::cli::StandardStreams streams;
  return streams.finish(runCommandLine({argv + 1, argv + argc}));
}
