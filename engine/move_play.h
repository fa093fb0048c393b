#pragma once

#include "game_record.h"

namespace morvo {

// Tries `square` for `mover`: an occupied square is skipped without a scan,
// an empty one is scanned. Returns the number of discs the move turns (the
// turned squares are in rec.flips[1..n]), or 0 when the move is not possible.
int tryMove(GameRecord& rec, int square, int mover);

// Puts the mover's disc on `square` and turns flips[1..n].
void playMove(GameRecord& rec, int square, int mover, const int* flips, int n);

// A move of the game itself: playMove, with the disc counters and
// moveNumber counted on.
void playGameMove(GameRecord& rec, int square, int mover, const int* flips, int n);

// Undoes playMove: flips[1..n] go back to the opponent, `square` is emptied.
void takeBackMove(GameRecord& rec, int square, int mover, const int* flips, int n);

}  // namespace morvo
