#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace morvo::cli {

// morvo-cli best LEVEL [--reference] [--values] [--stats] [--threads N]: the computer's
// choice for each position of the input (see readPositionLine; the side to
// move plays as the computer), one line each: the square ("d3") or "pass";
// with --values followed by every legal ply-1 move with the search's own
// value of it in ply-1 order ("d3:12"); with --stats by the search's scans
// (flip computations of the fast form), evaluations and microseconds. The
// fast form of the search unless --reference, on N threads with --threads.
int runBest(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err);

}  // namespace morvo::cli
