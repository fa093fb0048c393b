#pragma once

// The high-contrast look of the cells, which the desktop draws with
// `--contrast high` and the page where the browser asks for more contrast
// or forced colours: a mid-grey cell framed in black, on which the dark disc
// (black, outlined in white) and the light disc (white, outlined in black)
// each stand out at more than 4.5:1, and a large white dot, outlined too.

#include <array>

#include "layout/rect.h"

namespace morvo::layout {

struct Colour {
  int red;
  int green;
  int blue;
};

inline constexpr Colour kHighContrastCell{118, 118, 118};
inline constexpr Colour kHighContrastFrame{0, 0, 0};

// What a cell shows over the plain cell: the disc or the dot.
enum class HighContrastMark { Dark, Light, Hint };

// A round mark with a one-pixel outline, filling the square `bounds` of the
// cell's own pixels, outline included.
struct HighContrastRound {
  HighContrastMark mark;
  Rect bounds;
  Colour fill;
  Colour outline;
};

inline constexpr std::array<HighContrastRound, 3> kHighContrastRounds{{
    {HighContrastMark::Dark, {5, 4, 19, 19}, {0, 0, 0}, {255, 255, 255}},
    {HighContrastMark::Light, {5, 4, 19, 19}, {255, 255, 255}, {0, 0, 0}},
    {HighContrastMark::Hint, {10, 10, 9, 9}, {255, 255, 255}, {0, 0, 0}},
}};

inline constexpr const HighContrastRound& highContrastRound(HighContrastMark mark) {
  for (const HighContrastRound& round : kHighContrastRounds) {
    if (round.mark == mark) return round;
  }
  return kHighContrastRounds.front();
}

}  // namespace morvo::layout
