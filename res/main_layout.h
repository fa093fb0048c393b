#pragma once

// Where the main dialog's controls sit, in pixels of its client area. Every
// front end places its controls from these numbers.

namespace morvo::layout {

struct PixelRect {
  int x;
  int y;
  int width;
  int height;
};

inline constexpr int kCellPitch = 28;
inline constexpr int kCellSize = 29;  // one more than the pitch: neighbours share their frame line

inline constexpr PixelRect kComputerScoreRect{10, 230, 60, 12};
inline constexpr PixelRect kHumanScoreRect{80, 230, 60, 12};
inline constexpr PixelRect kResultRect{150, 230, 60, 12};
inline constexpr PixelRect kLevelRect{10, 248, 60, 12};
inline constexpr PixelRect kPassRect{80, 248, 50, 15};

// The cell of row and column 1 to 8, row 1 at the top.
inline constexpr PixelRect cellRect(int row, int col) {
  return {kCellPitch * (col - 1), kCellPitch * (row - 1), kCellSize, kCellSize};
}

}  // namespace morvo::layout
