/*
 * Executes GTP commands against one board. A line is parsed, its name looked up in kCommands, the
 * handler called through its member pointer and the reply formatted with the command's id. The
 * handlers share the board, the level and the quit flag, and they check their arguments before
 * changing any of these. genmove joins the parts: the board decides about passing, the chooser
 * picks a square at the current level, and the board plays it.
 */
#include "gtp_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/whole_number.h"
#include "gtp_text.h"

namespace morvo::cli {

namespace {

GtpReply success(std::string text = {}) { return {true, std::move(text)}; }
GtpReply failure(std::string text) { return {false, std::move(text)}; }

const GtpReply kSyntaxError = {false, "syntax error"};
const GtpReply kIllegalMove = {false, "illegal move"};
constexpr const char* kGameName = "Othello";

// A number of seconds or of stones: a whole number, not below 0.
bool isCount(const std::string& text) { return wholeNumberFromText(text, 0).has_value(); }

}  // namespace

// The one table behind execute, known_command and list_commands: a new entry is at once callable,
// known and listed, in this order.
const GtpEngine::CommandEntry GtpEngine::kCommands[] = {
    {"protocol_version", &GtpEngine::protocolVersion},
    {"name", &GtpEngine::name},
    {"version", &GtpEngine::version},
    {"known_command", &GtpEngine::knownCommand},
    {"list_commands", &GtpEngine::listCommands},
    {"quit", &GtpEngine::quit},
    {"boardsize", &GtpEngine::boardsize},
    {"clear_board", &GtpEngine::clearBoard},
    {"komi", &GtpEngine::komi},
    {"time_settings", &GtpEngine::timeSettings},
    {"time_left", &GtpEngine::timeLeft},
    {"play", &GtpEngine::play},
    {"genmove", &GtpEngine::genmove},
    {"undo", &GtpEngine::undo},
    {"showboard", &GtpEngine::showboard},
    {"final_score", &GtpEngine::finalScore},
    // How a controller that plays several games learns which one this engine plays.
    {"list_games", &GtpEngine::listGames},
    {"set_game", &GtpEngine::setGame},
    {"morvo-level", &GtpEngine::setLevel},
};

const GtpEngine::CommandEntry* GtpEngine::findCommand(std::string_view name) {
  for (const CommandEntry& entry : kCommands) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

GtpReply GtpEngine::execute(const GtpCommand& command) {
  const CommandEntry* entry = findCommand(command.name);
  if (!entry) return failure("unknown command");
  return (this->*entry->handler)(command.arguments);
}

std::string GtpEngine::executeLine(std::string_view line) {
  const std::optional<GtpCommand> command = parseGtpLine(line);
  if (!command) return {};
  const GtpReply reply = execute(*command);
  return formatGtpReply(command->id, reply.success, reply.text);
}

GtpReply GtpEngine::protocolVersion(Arguments) { return success("2"); }

GtpReply GtpEngine::name(Arguments) { return success("Morvo"); }

GtpReply GtpEngine::version(Arguments) { return success(MORVO_VERSION); }

GtpReply GtpEngine::knownCommand(Arguments arguments) {
  if (arguments.size() != 1) return kSyntaxError;
  // An unknown name is still a successful query: the answer is the text "false", not an error.
  return success(findCommand(arguments[0]) ? "true" : "false");
}

GtpReply GtpEngine::listCommands(Arguments) {
  std::string text;
  for (const CommandEntry& entry : kCommands) {
    if (!text.empty()) text += '\n';
    text += entry.name;
  }
  return success(text);
}

GtpReply GtpEngine::quit(Arguments) {
  // Only raises the flag; serveGtp reads it after writing this reply, so quit is answered before
  // the loop ends.
  quitRequested_ = true;
  return success();
}

GtpReply GtpEngine::boardsize(Arguments arguments) {
  if (arguments.size() != 1) return kSyntaxError;
  if (arguments[0] != "8") return failure("unacceptable size");
  board_.clear();
  return success();
}

GtpReply GtpEngine::clearBoard(Arguments) {
  board_.clear();
  return success();
}

// Komi and the clock mean nothing to the computer's play; they are only
// checked, so that a controller learns of a value it got wrong.
GtpReply GtpEngine::komi(Arguments arguments) {
  if (arguments.size() != 1) return kSyntaxError;
  const std::string& text = arguments[0];
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be consumed and the value finite: "6.5" passes, "6.5x" stops at the x, and
  // "inf" parses completely but fails isfinite.
  const bool finite = end == text.c_str() + text.size() && std::isfinite(value);
  return finite ? success() : kSyntaxError;
}

GtpReply GtpEngine::timeSettings(Arguments arguments) {
  const bool valid =
      arguments.size() == 3 && std::all_of(arguments.begin(), arguments.end(), isCount);
  return valid ? success() : kSyntaxError;
}

GtpReply GtpEngine::timeLeft(Arguments arguments) {
  // The numbers are checked before the colour: "green x 0" is a syntax error, "green 30 0" an
  // invalid color.
  if (arguments.size() != 3 || !isCount(arguments[1]) || !isCount(arguments[2])) {
    return kSyntaxError;
  }
  return parseColour(arguments[0]) ? success() : failure("invalid color");
}

GtpReply GtpEngine::play(Arguments arguments) {
  if (arguments.size() != 2) return kSyntaxError;
  const std::optional<Colour> colour = parseColour(arguments[0]);
  if (!colour) return failure("invalid color");
  const std::optional<int> square = parseVertex(arguments[1]);
  if (!square) return failure("invalid coordinate");
  const bool accepted = *square == 0 ? board_.pass(*colour) : board_.play(*colour, *square);
  return accepted ? success() : kIllegalMove;
}

GtpReply GtpEngine::genmove(Arguments arguments) {
  if (arguments.size() != 1) return kSyntaxError;
  const std::optional<Colour> colour = parseColour(arguments[0]);
  if (!colour) return failure("invalid color");
  // pass() succeeds only when the colour has no legal move, so it doubles as the test for having
  // to pass. It comes before the turn check: such a side is answered with a pass even when it is
  // not to move.
  if (board_.pass(*colour)) return success(vertexName(0));
  if (board_.sideToMove() != colour) return failure("not the side to move");
  const int square = chooseMove_(board_, *colour, level_);
  // The choice goes through the board's own legality check, so a square it refuses becomes an
  // error reply and the position stays as it was.
  if (!board_.play(*colour, square)) return failure("search chose no legal move");
  return success(vertexName(square));
}

GtpReply GtpEngine::undo(Arguments) { return board_.undo() ? success() : failure("cannot undo"); }

GtpReply GtpEngine::showboard(Arguments) { return success(boardDiagram(board_)); }

GtpReply GtpEngine::finalScore(Arguments) {
  // An empty side to move marks the ended game, the only state that is scored.
  if (board_.sideToMove()) return failure("cannot score");
  return success(finalScoreText(board_));
}

GtpReply GtpEngine::listGames(Arguments) { return success(kGameName); }

GtpReply GtpEngine::setGame(Arguments arguments) {
  if (arguments.size() != 1) return kSyntaxError;
  return arguments[0] == kGameName ? success() : failure("unsupported game");
}

GtpReply GtpEngine::setLevel(Arguments arguments) {
  if (arguments.size() != 1) return kSyntaxError;
  const std::optional<Level> level = levelFromKeyword(arguments[0]);
  if (!level) return failure("unknown level (" + levelKeywordList(", ", ", ") + ")");
  // Takes effect at the next genmove; the game in progress is kept.
  level_ = *level;
  return success();
}

}  // namespace morvo::cli
