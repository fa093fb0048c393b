#pragma once

#include "game_record.h"

namespace morvo {

// The 60 non-centre squares in the fixed order of the candidate list from
// move 41: corners first, X-squares last, bottom row first in each group.
extern const int lateMoveOrder[60];

// evalMode for the turn: mode 3 from move 40, else mode 2.
void selectEvalMode(GameRecord& rec);

// Readies weights and candidates for the search exactly as the computer's
// turn does after its end-of-game test: the late-game weights from move 40,
// the empty squares in row order (in lateMoveOrder from move 41), and all
// weights 0 once moveNumber has passed midgameLastMove.
void prepareSearch(GameRecord& rec);

// Puts the chosen move of the search on the board and counts it.
void playChosenMove(GameRecord& rec);

// Sets up rec, whose board has been read, for the computer's search as a game
// at `level` from the start would have it at this point: the level's gates,
// the counters (moveNumber = discs - 4), the weights of that stage, evalMode
// and the candidate list.
void setUpSearchPosition(GameRecord& rec, Level level);

}  // namespace morvo
