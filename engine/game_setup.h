#pragma once

#include "game_record.h"

namespace morvo {

// Puts the board, the weights, the disc counters, computerPassed,
// humanMustPass and moveNumber into the state of a new game. Touches no other
// field: the level, the flags and the working fields stay as they are.
void resetGame(GameRecord& rec);

// The starting weights: corners 30, C-squares -1, X-squares -10, every other
// playable square 0.
void setStartingWeights(GameRecord& rec);

}  // namespace morvo
