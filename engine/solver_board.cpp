/*
 * Turns the record's cells into two bit sets, seen from the given side, with row 1, column 1 on
 * bit 0: row 3, column 4 gives bit 19.
 */
#include "solver_board.h"

#include <cstdint>

#include "constants.h"

namespace morvo {

SolverBoard solverBoardOf(const GameRecord& rec, int side) {
  SolverBoard board{0, 0};
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const std::uint64_t bit = std::uint64_t{1} << ((row - 1) * 8 + col - 1);
      const int cell = rec.board[squareIndex(row, col)];
      if (cell == side) board.mover |= bit;
      if (cell == opponentOf(side)) board.opponent |= bit;
    }
  }
  return board;
}

}  // namespace morvo
