#pragma once

#include <optional>
#include <string>

#include "game_record.h"

namespace morvo {

// The fewest moves after which a side can have no discs left.
inline constexpr int kFewestMovesToWipeOut = 9;

// Why no game from the standard start reaches the board of `rec`, where a
// quick test can tell: a centre square empty, a disc cut off from the others,
// or a side without discs before kFewestMovesToWipeOut moves. nullopt when
// the board passes these tests.
std::optional<std::string> unreachableBoardReason(const GameRecord& rec);

}  // namespace morvo
