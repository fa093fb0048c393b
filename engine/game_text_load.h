#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game.h"

namespace morvo {

// Reads `text` as readGameText does and plays on from the game it holds,
// as a paste does. A text that holds no game leaves `game` as it was; the
// result is then the message the player is shown, naming the fault.
std::optional<std::string> loadGameText(OthelloGame& game, std::string_view text);

}  // namespace morvo
