#pragma once

#include <string>
#include <vector>

#include "played_game.h"

namespace morvo {

// One turn as a text writes it: the square, 0 for a pass, and the side when
// the text names it (0 when it does not).
struct WrittenTurn {
  int square;
  int side = 0;
};

// Plays `turns` on from the start of `game`, appending them to game.moves,
// the board after them in rec.board. A pass is taken, written or not, only
// where the side to move has no legal move. Returns why a turn cannot be
// played ("move 12, c7: not a legal move for light"), else "".
std::string playWrittenTurns(const std::vector<WrittenTurn>& turns, PlayedGame& game,
                             GameRecord& rec);

// Whether `side` has a legal move on rec.board.
bool hasLegalMove(GameRecord& rec, int side);

}  // namespace morvo
