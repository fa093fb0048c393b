#pragma once

#include <string>
#include <vector>

namespace morvo::bench {

// Positions with the computer to move, taken from seeded games in which both
// sides play uniformly random legal moves; every position of every game.
std::vector<std::string> randomGamePositions(unsigned seed, int games);

}  // namespace morvo::bench
