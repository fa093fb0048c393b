#pragma once

#include <optional>
#include <string_view>

#include "game_record.h"

namespace morvo {

// A position line: a board of 64 characters (the notation of readBoard),
// then optionally, after blank space, the side to move, 'X' (dark) or 'O'
// (light, taken when nothing is given), and after that or in its place a
// comment that starts with ';' or '#'.
//
// Reads the board into `rec` as written: X discs as CELL_HUMAN, O discs as
// CELL_COMPUTER. nullopt when the line is none of these; then `rec` is
// unspecified.
struct PositionLine {
  bool darkToMove = false;
};
std::optional<PositionLine> readPositionLine(std::string_view line, GameRecord& rec);

// Turns every dark disc of the board light and every light disc dark.
void exchangeColours(GameRecord& rec);

}  // namespace morvo
