#pragma once

// Where the main dialog's controls sit, in pixels of its client area. Every
// front end places its controls from these numbers.

#include "layout/rect.h"

namespace morvo::layout {

inline constexpr int kCellPitch = 28;
inline constexpr int kCellSize = 29;  // one more than the pitch: neighbours share their frame line

inline constexpr Rect kComputerScoreRect{10, 230, 60, 12};
inline constexpr Rect kHumanScoreRect{80, 230, 60, 12};
inline constexpr Rect kResultRect{150, 230, 60, 12};
inline constexpr Rect kLevelRect{10, 248, 60, 12};
inline constexpr Rect kPassRect{80, 248, 50, 15};

// The cell of row and column 1 to 8, row 1 at the top.
inline constexpr Rect cellRect(int row, int col) {
  return {kCellPitch * (col - 1), kCellPitch * (row - 1), kCellSize, kCellSize};
}

}  // namespace morvo::layout
