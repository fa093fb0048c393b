#pragma once

#include <QRect>
#include <QSize>

namespace morvo::layout {

// Where the main dialog's controls sit, in pixels of its client area.
inline constexpr int kCellPitch = 28;
inline constexpr int kCellSize = 29;  // one more than the pitch: neighbours share their frame line

inline const QRect kComputerScore{10, 230, 60, 12};
inline const QRect kHumanScore{80, 230, 60, 12};
inline const QRect kResult{150, 230, 60, 12};
inline const QRect kLevel{10, 248, 60, 12};
inline const QRect kPass{80, 248, 50, 15};

// The cell of row and column 1 to 8, row 1 at the top.
inline QRect cell(int row, int col) {
  return {kCellPitch * (col - 1), kCellPitch * (row - 1), kCellSize, kCellSize};
}

// The rectangle from the top left corner that holds every control.
inline QSize extent() {
  const QRect all =
      cell(1, 1) | cell(8, 8) | kComputerScore | kHumanScore | kResult | kLevel | kPass;
  return {all.right() + 1, all.bottom() + 1};
}

}  // namespace morvo::layout
