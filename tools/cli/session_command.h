#pragma once

#include <istream>
#include <ostream>

namespace morvo::cli {

// morvo-cli session: plays through the game's own commands, one per input
// line (a square such as "d3" taps that cell; "pass", "new", "swap",
// "level NAME", "load TEXT"), printing the window's state after start-up and
// after each command, preceded by "message: TEXT" when a command opened the
// message box; "transcript" prints the game so far instead.
int runSession(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace morvo::cli
