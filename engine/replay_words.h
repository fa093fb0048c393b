#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game.h"

namespace morvo {

// Keeps `words`, the command words that bring a fresh start of the game back
// to where it stood, up to date once `played` has run in `game`. A new game
// keeps nothing of the game before it but its level, so after New Game the
// words are the level in force and New Game; and of levels chosen one after
// another only the last is kept.
void keepForReplay(std::vector<std::string>& words, std::string_view played,
                   const OthelloGame& game);

}  // namespace morvo
