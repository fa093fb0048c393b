#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace morvo::cli {

// morvo-cli solve [--all] [--stats] [--threads N] [--hash MB]: the exact
// endgame of each position of the input (see readSolvePositions), one line
// each (see solvedText); with --stats followed by the nodes, the
// microseconds and the nodes per second of the solve. Shows its progress on
// `progress` when that is given (a terminal); Ctrl+C ends the solve of the
// line under way and the input there, with status kInterrupted.
int runSolve(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
             std::ostream& err, std::ostream* progress);

}  // namespace morvo::cli
