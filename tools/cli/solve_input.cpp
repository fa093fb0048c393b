#include "solve_input.h"

#include <string>

#include "command_input.h"
#include "position_input.h"

namespace morvo::cli {

namespace {

SolverBoard solverBoardOf(const GameRecord& rec) {
  SolverBoard board{0, 0};
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const std::uint64_t bit = std::uint64_t{1} << ((row - 1) * 8 + col - 1);
      const int cell = rec.board[squareIndex(row, col)];
      if (cell == CELL_COMPUTER) board.mover |= bit;
      if (cell == CELL_HUMAN) board.opponent |= bit;
    }
  }
  return board;
}

}  // namespace

int readSolvePositions(std::istream& in, std::ostream& err, const SolveAnswer& answer) {
  CommandInput input(in);
  int status = 0;
  std::string line;
  while (input.next(line)) {
    GameRecord rec{};
    if (!readMoverFirstPosition(line, rec)) {
      reportBadLine(err, input.lineNumber(), kNotAPositionLine, line);
      status = kBadInput;
      continue;
    }
    if (!answer(solverBoardOf(rec), input.lineNumber())) return status;
  }
  const int finished = input.finish(err);
  return finished != 0 ? finished : status;
}

}  // namespace morvo::cli
