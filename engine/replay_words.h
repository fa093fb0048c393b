#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvo {

// Keeps `words`, the command words that bring a fresh start of the game back
// to where it stood, up to date once `played` has run in the game. Take Back
// reaches through every command back to the start, New Game included, so
// every word played is kept: replayed, they give the same game with the
// same commands to take back and to redo.
void keepForReplay(std::vector<std::string>& words, std::string_view played);

}  // namespace morvo
