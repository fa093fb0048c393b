#pragma once

#include <cstdint>

namespace morvo::layout {

// The pace at which both front ends show the computer's reply, in
// milliseconds: the player's move alone for a beat, then the reply with its
// marks in full for a beat, then the marks fading in steps (the last step
// the plain picture). A third of a second a beat is long enough to see the
// disc land and short enough that a player who knows the position is not
// kept waiting; any input ends the motion at once anyway.
inline constexpr int kHumanMoveBeat = 350;
inline constexpr int kReplyBeat = 350;
inline constexpr int kFadeSteps = 4;
inline constexpr int kFadeStepBeat = 80;
// A hint's mark in full, before it fades in the same steps: long enough to
// find the square on the board.
inline constexpr int kHintBeat = 1500;

// The marks' shape, in a cell picture's own pixels: each mark is a dark
// line beside a light one, starting `kMarkInset` inside the edge (clear of
// the frame that neighbouring cells share), each `kMarkLineWidth` wide; the
// placed disc's frame runs the whole side, a turned disc's brackets
// `kMarkBracketLength` along each side from the corners.
inline constexpr int kMarkInset = 2;
inline constexpr int kMarkLineWidth = 1;
inline constexpr int kMarkBracketLength = 8;

// Show Last Move's marker on the computer's last disc at rest: a square of
// `kLastMoveMarkerSide` in the middle of the cell picture, the dark colour
// framing the light one, `kMarkLineWidth` wide.
inline constexpr int kLastMoveMarkerSide = 7;

struct MarkColour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};
inline constexpr MarkColour kMarkDark{0, 0, 0};
inline constexpr MarkColour kMarkLight{255, 230, 0};

}  // namespace morvo::layout
