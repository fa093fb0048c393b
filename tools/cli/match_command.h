#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace morvo::cli {

// morvo-cli match --opponent "COMMAND ARGS" [--games N] [--level LEVEL]
// [--threads N] [--move-time SECONDS]: plays N games between the computer
// player and a GTP Othello engine started from COMMAND, alternating colours,
// refereed by the game's rules. Every reply of the engine must come within
// SECONDS: a move that does not loses that game on time.
int runMatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace morvo::cli
