/*
 * Turns lines of text into SessionCommand values and feeds them to a callback.
 * sessionCommandFromLine tries transcript, then load, then level, and takes whatever is left as a
 * player's word. Its helpers return an empty string for success and the reason otherwise, filling
 * the command only on success; readSessionCommands stops at the first line with a reason.
 */
#include "session_input.h"

#include <algorithm>
#include <optional>
#include <string>

#include "command_input.h"
#include "engine/game_text.h"
#include "engine/levels.h"

namespace morvo::cli {

namespace {

constexpr std::string_view kLevelCommand = "level";
constexpr std::string_view kLoadCommand = "load";
constexpr std::string_view kTranscriptCommand = "transcript";
// What may part a command from its argument: as many spaces and tabs as one
// likes.
constexpr std::string_view kParting = " \t";

std::string unknownCommand() {
  return "unknown command (a1..h8, pass, new, swap, undo, redo, level " +
         levelKeywordList("|", "|") + ", load TEXT, transcript)";
}

// What follows `command` and its parting in `line`, when `line` is that
// command, alone or with an argument.
std::optional<std::string_view> argumentOf(std::string_view line, std::string_view command) {
  if (!line.starts_with(command)) return std::nullopt;
  line.remove_prefix(command.size());
  // The word must end here: "levels" is not "level" with the argument "s".
  if (!line.empty() && kParting.find(line.front()) == std::string_view::npos) return std::nullopt;
  // With nothing but blanks left the search gives npos, which min turns into the size, so the
  // argument is empty; substr would throw on npos.
  return line.substr(std::min(line.find_first_not_of(kParting), line.size()));
}

std::string loadCommand(std::string_view text, SessionCommand& command) {
  GameTextRead read = readGameText(text);
  if (!read.game) return "cannot load: " + read.error;
  command.emplace<PlayedGame>(std::move(*read.game));
  return "";
}

// Serves Level and PlayerCommand alike: emplacing by type picks the variant's alternative.
template <typename Command>
std::string knownCommand(const std::optional<Command>& known, SessionCommand& command) {
  if (!known) return unknownCommand();
  command.emplace<Command>(*known);
  return "";
}

}  // namespace

std::string sessionCommandFromLine(std::string_view line, SessionCommand& command) {
  if (line == kTranscriptCommand) {
    command.emplace<TranscriptRequest>();
    return "";
  }
  if (const auto text = argumentOf(line, kLoadCommand)) return loadCommand(*text, command);
  if (const auto name = argumentOf(line, kLevelCommand)) {
    return knownCommand(levelFromKeyword(*name), command);
  }
  return knownCommand(playerCommandFromWord(line), command);
}

int readSessionCommands(std::istream& in, std::ostream& err, const SessionCommandRun& run) {
  CommandInput input(in);
  std::string line;
  while (input.next(line)) {
    // A fresh command for each line, so nothing is carried over from the line before.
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
