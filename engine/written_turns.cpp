/*
 * Plays a written list of turns onto a game, checking each against the rules before recording it.
 * The side to move comes from replayGame; from then on that side, rec.board and game.moves advance
 * together, with square 0 recording a pass. After a refusal the turns already taken stay in game
 * and rec, so a caller wanting all or nothing must pass copies.
 */
#include "written_turns.h"

#include <algorithm>

#include "game_text_errors.h"
#include "move_play.h"
#include "position_text.h"
#include "text_catalogue.h"

namespace morvo {

namespace {

// The side to move once `side` has passed where it must; "" or the reason
// the written pass cannot be taken.
std::string takePass(GameRecord& rec, int& side, int moves, PlayedGame& game) {
  const std::string after = std::to_string(moves);
  if (hasLegalMove(rec, side)) {
    return translatedFilledIn(
        side == CELL_HUMAN ? kReadPassWhileDarkCanMoveFormat : kReadPassWhileLightCanMoveFormat,
        "%s", {after});
  }
  // With neither side able to move the game is over, so a pass here is an error, not a turn.
  if (!hasLegalMove(rec, opponentOf(side))) {
    return translatedFilledIn(kReadPassAfterTheEndFormat, "%s", {after});
  }
  game.moves.push_back({side, 0});
  side = opponentOf(side);
  return "";
}

}  // namespace

bool hasLegalMove(GameRecord& rec, int side) {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (tryMove(rec, squareIndex(row, col), side) > 0) return true;
    }
  }
  return false;
}

std::string playWrittenTurns(const std::vector<WrittenTurn>& turns, PlayedGame& game,
                             GameRecord& rec) {
  int side = replayGame(game, rec);
  int moves = 0;
  for (const WrittenTurn& turn : turns) {
    // A text that names the other side implies a pass it did not write; it is recorded only if the
    // side to move is really stuck.
    if (turn.side != 0 && turn.side != side && !hasLegalMove(rec, side)) {
      game.moves.push_back({side, 0});
      side = opponentOf(side);
    }
    if (turn.square == 0) {
      if (std::string error = takePass(rec, side, moves, game); !error.empty()) return error;
      continue;
    }
    // Passes do not raise the number: in d3, pass, c5 the last is move 2.
    const std::string number = std::to_string(++moves);
    const std::string square = squareName(turn.square);
    const auto refused = [&](const char* format) {
      return translatedFilledIn(format, "%s", {number, square});
    };
    if (turn.side != 0 && turn.side != side) {
      return refused(side == CELL_HUMAN ? kReadDarkToMoveFormat : kReadLightToMoveFormat);
    }
    int turned = tryMove(rec, turn.square, side);
    // Where the text names no side, an unwritten pass shows only when the square fails for a side
    // without moves, so the square is tried again for the opponent.
    if (turned == 0 && !hasLegalMove(rec, side)) {
      if (!hasLegalMove(rec, opponentOf(side))) return refused(kReadMoveAfterTheEndFormat);
      game.moves.push_back({side, 0});
      side = opponentOf(side);
      turned = tryMove(rec, turn.square, side);
    }
    if (turned == 0) {
      return refused(side == CELL_HUMAN ? kReadNotLegalForDarkFormat : kReadNotLegalForLightFormat);
    }
    // rec.flips goes with the count from the latest tryMove, so call neither tryMove nor
    // hasLegalMove in between.
    playMove(rec, turn.square, side, rec.flips, turned);
    game.moves.push_back({side, turn.square});
    side = opponentOf(side);
  }
  return "";
}

}  // namespace morvo
