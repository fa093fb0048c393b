#pragma once

#include "engine/solver/endgame_solver.h"
#include "game_record.h"

namespace morvo {

// The board of `rec` as the solver reads it, the discs of `side`
// (CELL_HUMAN or CELL_COMPUTER) to move.
SolverBoard solverBoardOf(const GameRecord& rec, int side);

}  // namespace morvo
