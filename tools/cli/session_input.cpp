#include "session_input.h"

#include <algorithm>
#include <string>

#include "command_input.h"
#include "engine/game_text.h"

namespace morvo::cli {

namespace {

constexpr std::string_view kLevelCommand = "level ";
constexpr std::string_view kLoadCommand = "load";
constexpr std::string_view kTranscriptCommand = "transcript";
constexpr std::string_view kUnknownCommand =
    "unknown command (a1..h8, pass, new, swap, level amateur|expert|master|grandmaster, "
    "load TEXT, transcript)";

std::string loadCommand(std::string_view text, SessionCommand& command) {
  GameTextRead read = readGameText(text);
  if (!read.game) return "cannot load: " + read.error;
  command.emplace<PlayedGame>(std::move(*read.game));
  return "";
}

template <typename Command>
std::string knownCommand(const std::optional<Command>& known, SessionCommand& command) {
  if (!known) return std::string(kUnknownCommand);
  command.emplace<Command>(*known);
  return "";
}

}  // namespace

std::string sessionCommandFromLine(std::string_view line, SessionCommand& command) {
  if (line == kTranscriptCommand) {
    command.emplace<TranscriptRequest>();
    return "";
  }
  const bool load = line.starts_with(kLoadCommand) &&
                    (line.size() == kLoadCommand.size() || line[kLoadCommand.size()] == ' ');
  if (load) {
    line.remove_prefix(kLoadCommand.size());
    return loadCommand(line.substr(std::min(line.find_first_not_of(' '), line.size())), command);
  }
  if (!line.starts_with(kLevelCommand)) return knownCommand(playerCommandFromWord(line), command);
  line.remove_prefix(std::min(line.find_first_not_of(' ', kLevelCommand.size()), line.size()));
  return knownCommand(levelFromKeyword(line), command);
}

int readSessionCommands(std::istream& in, std::ostream& err, const SessionCommandRun& run) {
  CommandInput input(in);
  std::string line;
  while (input.next(line)) {
    SessionCommand command;
    if (const std::string problem = sessionCommandFromLine(line, command); !problem.empty()) {
      reportBadLine(err, input.lineNumber(), problem, line);
      return kBadInput;
    }
    run(command);
  }
  return input.finish(err);
}

}  // namespace morvo::cli
