#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace morvo::cli {

// morvo-cli best LEVEL [--reference] [--stats]: the computer's choice for
// each position of the input, one line each: the square ("d3") or "pass";
// with --stats followed by the search's scans, evaluations and microseconds.
int runBest(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err);

}  // namespace morvo::cli
