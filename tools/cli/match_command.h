#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace morvo::cli {

// morvo-cli match --opponent "COMMAND ARGS" [--games N] [--level LEVEL]:
// plays N games between the computer player and a GTP Othello engine
// started from COMMAND, alternating colours, refereed by the game's rules.
int runMatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace morvo::cli
