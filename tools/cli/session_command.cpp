/*
 * Plays a game from lines of text. runSession prints the state after start-up, then
 * readSessionCommands parses the input and hands each command to runCommand, which changes the
 * game and prints what the view then holds. Answers end with std::endl, so a program driving the
 * session through a pipe gets them at once.
 */
#include "session_command.h"

#include <string>

#include "engine/game_text.h"
#include "engine/ggf_text.h"
#include "session_input.h"
#include "text_view.h"

namespace morvo::cli {

namespace {

void printState(TextView& view, std::ostream& out) {
  std::string message;
  if (view.takeMessage(message)) out << "message: " << message << '\n';
  out << view.stateLine() << std::endl;
}

// The game so far: "transcript: MOVES" and "position: LINE" in the order
// gameTextParts has them, then "ggf: GAME".
void printGame(const OthelloGame& game, std::ostream& out) {
  // A start position is printed before its moves and a position reached after them, so the order
  // tells which of the two it is.
  const GameTextParts parts = gameTextParts(game.playedGame());
  if (parts.positionLine && parts.positionIsStart)
    out << "position: " << *parts.positionLine << '\n';
  if (parts.transcript) out << "transcript: " << *parts.transcript << '\n';
  if (parts.positionLine && !parts.positionIsStart)
    out << "position: " << *parts.positionLine << '\n';
  out << "ggf: " << ggfText(game.playedGame()) << std::endl;
}

void runCommand(OthelloGame& game, TextView& view, const SessionCommand& command,
                std::ostream& out) {
  if (std::holds_alternative<TranscriptRequest>(command)) {
    printGame(game, out);
    return;
  }
  if (const auto* level = std::get_if<Level>(&command)) {
    game.applyLevel(*level);
  } else if (const auto* loaded = std::get_if<PlayedGame>(&command)) {
    game.loadGame(*loaded);
  } else {
    // With the other three alternatives handled above, only a PlayerCommand can be left here.
    const PlayerCommand& player = std::get<PlayerCommand>(command);
    runPlayerCommand(game, player);
    if (player.kind == PlayerCommand::Kind::Hint) {
      out << view.lastSentence() << std::endl;
      return;
    }
  }
  printState(view, out);
}

}  // namespace

int runSession(std::istream& in, std::ostream& out, std::ostream& err) {
  TextView view;
  OthelloGame game(view);
  game.start();
  printState(view, out);
  return readSessionCommands(in, err, [&](const SessionCommand& command) {
    // Once a write has failed, later commands are still read and checked but no longer played.
    if (out) runCommand(game, view, command, out);
  });
}

}  // namespace morvo::cli
