#pragma once

#include <cstdint>
#include <vector>

namespace morvo::resgen {

// The command bar definition of the main menu (46 bytes of 16-bit
// little-endian words): the menu id, the button count, and per button its
// image, command, state, style, caption string, a spare word and the index
// of the popup it opens.
std::vector<std::uint8_t> mainMenuBarData();

}  // namespace morvo::resgen
