#include "session_input.h"

#include <algorithm>
#include <string>

#include "command_input.h"

namespace morvo::cli {

namespace {

constexpr std::string_view kLevelCommand = "level ";

}  // namespace

std::optional<SessionCommand> sessionCommandFromLine(std::string_view line) {
  if (!line.starts_with(kLevelCommand)) return playerCommandFromWord(line);
  line.remove_prefix(std::min(line.find_first_not_of(' ', kLevelCommand.size()), line.size()));
  return levelFromKeyword(line);
}

int readSessionCommands(std::istream& in, std::ostream& err, const SessionCommandRun& run) {
  CommandInput input(in);
  std::string line;
  while (input.next(line)) {
    const std::optional<SessionCommand> command = sessionCommandFromLine(line);
    if (!command) {
      reportBadLine(err, input.lineNumber(),
                    "unknown command (a1..h8, pass, new, swap, undo, redo, level " +
                        levelKeywordList("|", "|") + ")",
                    line);
      return kBadInput;
    }
    run(*command);
  }
  return input.finish(err);
}

}  // namespace morvo::cli
