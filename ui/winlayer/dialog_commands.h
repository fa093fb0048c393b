#pragma once

namespace morvo {

// The commands every dialog knows: the OK button (the caption's OK button
// and closing the window send it too, and Ctrl+Q in a window of its own) and
// Cancel (Escape).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

}  // namespace morvo
