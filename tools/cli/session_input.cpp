#include "session_input.h"

#include <algorithm>
#include <string>

#include "command_input.h"

namespace morvo::cli {

namespace {

constexpr std::string_view kLevelCommand = "level";
// What may part "level" from its name: as many spaces and tabs as one likes.
constexpr std::string_view kParting = " \t";

}  // namespace

std::optional<SessionCommand> sessionCommandFromLine(std::string_view line) {
  const std::size_t name = line.find_first_not_of(kParting, kLevelCommand.size());
  if (!line.starts_with(kLevelCommand) || line.size() == kLevelCommand.size() ||
      kParting.find(line[kLevelCommand.size()]) == std::string_view::npos) {
    return playerCommandFromWord(line);
  }
  line.remove_prefix(std::min(name, line.size()));
  return levelFromKeyword(line);
}

int readSessionCommands(std::istream& in, std::ostream& err, const SessionCommandRun& run) {
  CommandInput input(in);
  std::string line;
  while (input.next(line)) {
    const std::optional<SessionCommand> command = sessionCommandFromLine(line);
    if (!command) {
      reportBadLine(
          err, input.lineNumber(),
          "unknown command (a1..h8, pass, new, swap, level " + levelKeywordList("|", "|") + ")",
          line);
      return kBadInput;
    }
    run(*command);
  }
  return input.finish(err);
}

}  // namespace morvo::cli
