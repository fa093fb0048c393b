#pragma once

#include <string_view>

namespace morvo::layout {

// The key that opens the first menu when pressed alone, as on most desktops;
// Qt's key sequences and the page's keyboard events both name it so.
inline constexpr std::string_view kFirstMenuKey = "F10";

// The letters that can mark a menu title or item whose translation marks
// none: the first of them in its text is the one Alt (or, in an open menu, the
// letter alone) takes it by.
inline constexpr std::string_view kMenuLetters = "[A-Za-z]";

}  // namespace morvo::layout
