#pragma once

#include <functional>
#include <istream>
#include <ostream>

#include "engine/solver/endgame_solver.h"

namespace morvo::cli {

// The reader of solve's input, without the solve: every line that is neither
// blank nor a comment must be a position line (see readPositionLine); any
// board is taken, however few its discs. Calls `answer` with each position,
// the side to move's discs first, and its line number. A line that is not a
// position is reported on `err`, and the lines after it are still read;
// `answer` returns false to end the input there. The status is 0 when every
// line was read, else kBadInput (or CommandInput::finish's).
using SolveAnswer = std::function<bool(SolverBoard board, int lineNumber)>;
int readSolvePositions(std::istream& in, std::ostream& err, const SolveAnswer& answer);

}  // namespace morvo::cli
