#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace morvo::cli {

// morvo-cli review [--threads N] [FILE]: reads a game's transcript (as
// readGameText reads it) from FILE, or standard input without one, and
// prints its review as a table, one row a turn (see reviewRows). A file that
// cannot be read, a text too long or a game that cannot be read is reported
// naming the input, with status kBadInput.
int runReview(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace morvo::cli
