/*
 * Parses position lines one by one and hands each as a solver board to the callback; a bad line
 * marks the status but does not stop the reading.
 */
#include "solve_input.h"

#include <string>

#include "command_input.h"
#include "engine/solver_board.h"
#include "position_input.h"

namespace morvo::cli {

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
    if (!answer(solverBoardOf(rec, CELL_COMPUTER), input.lineNumber())) return status;
  }
  const int finished = input.finish(err);
  // A failure from finish outranks the bad-line status.
  return finished != 0 ? finished : status;
}

}  // namespace morvo::cli
