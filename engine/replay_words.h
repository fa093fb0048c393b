#pragma once

#include <string>
#include <vector>

#include "game.h"

namespace morvo {

// The command words that bring a fresh start of the game back to where
// `game` stands: the same position and level, with the same commands to
// take back and to redo. They are as few as the game's history: the game in
// progress and the one before the last New Game.
std::vector<std::string> replayWords(const OthelloGame& game);

}  // namespace morvo
