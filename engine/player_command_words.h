#pragma once

#include <string_view>

namespace morvo {

// The words that name the player's commands other than a square's name,
// wherever the game is driven by words (the command line, the page).
inline constexpr std::string_view kPassWord = "pass";
inline constexpr std::string_view kNewGameWord = "new";
inline constexpr std::string_view kSwapSidesWord = "swap";
inline constexpr std::string_view kTakeBackWord = "undo";
inline constexpr std::string_view kRedoWord = "redo";
inline constexpr std::string_view kHintWord = "hint";

}  // namespace morvo
