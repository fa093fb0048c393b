#pragma once

#include <string>

#include "engine/solver/endgame_solver.h"

namespace morvo::cli {

// A final disc difference with its sign always written: "+18", "+0", "-6".
std::string signedValue(int value);

// solve's answer for one position: "c7 +18" (the best move, or "pass"); with
// `everyMove`, every move as the FFO files list them, "C7:+18; G2:+14;"
// ("pass:+18;" for a pass); for a finished game "over +4".
std::string solvedText(const SolveResult& result, bool everyMove);

}  // namespace morvo::cli
