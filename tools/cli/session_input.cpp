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

SessionLine loadCommand(std::string_view text) {
  GameTextRead read = readGameText(text);
  if (!read.game) return "cannot load: " + read.error;
  return SessionCommand{std::move(*read.game)};
}

template <typename Command>
SessionLine knownCommand(std::optional<Command> command) {
  if (!command) return std::string(kUnknownCommand);
  return SessionCommand{*command};
}

}  // namespace

SessionLine sessionCommandFromLine(std::string_view line) {
  if (line == kTranscriptCommand) return SessionCommand{TranscriptRequest{}};
  const bool load = line.starts_with(kLoadCommand) &&
                    (line.size() == kLoadCommand.size() || line[kLoadCommand.size()] == ' ');
  if (load) {
    line.remove_prefix(kLoadCommand.size());
    return loadCommand(line.substr(std::min(line.find_first_not_of(' '), line.size())));
  }
  if (!line.starts_with(kLevelCommand)) return knownCommand(playerCommandFromWord(line));
  line.remove_prefix(std::min(line.find_first_not_of(' ', kLevelCommand.size()), line.size()));
  return knownCommand(levelFromKeyword(line));
}

int readSessionCommands(std::istream& in, std::ostream& err, const SessionCommandRun& run) {
  CommandInput input(in);
  std::string line;
  while (input.next(line)) {
    const SessionLine command = sessionCommandFromLine(line);
    if (const auto* problem = std::get_if<std::string>(&command)) {
      reportBadLine(err, input.lineNumber(), *problem, line);
      return kBadInput;
    }
    run(std::get<SessionCommand>(command));
  }
  return input.finish(err);
}

}  // namespace morvo::cli
