#pragma once

#include "engine/levels.h"
#include "gtp_board.h"

namespace morvo::cli {

// The computer player's move for `colour` in the board's position at `level`,
// as its own turn in a game would choose it: the search always plays
// CELL_COMPUTER, so for Black the colours of the board are exchanged first.
// Returns the square, or 0 when `colour` has no legal move.
int chooseComputerMove(const GtpBoard& board, Colour colour, Level level);

// How a GTP engine picks its moves: chooseComputerMove, or a stand-in for it.
using MoveChooser = int (*)(const GtpBoard& board, Colour colour, Level level);

}  // namespace morvo::cli
