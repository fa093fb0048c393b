#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game_record.h"

namespace morvo {

// A board as 64 characters, row 1 (the top) first, each row from column 1:
// 'X' a dark disc (CELL_HUMAN), 'O' a light disc (CELL_COMPUTER), '-' empty.
inline constexpr char kDarkChar = 'X';
inline constexpr char kLightChar = 'O';
inline constexpr char kEmptyChar = '-';

// Reads the first 64 characters of `text` into the playable squares and puts
// the border ring around them. Returns false, leaving the board unspecified,
// when `text` is shorter or holds another character there.
bool readBoard(std::string_view text, GameRecord& rec);

// The board of `rec` in the same notation.
std::string boardText(const GameRecord& rec);

// Square names: column letter a-h, then row digit 1-8 (row 1 at the top).
std::string squareName(int square);
std::optional<int> squareFromName(std::string_view name);

// Sets the disc counters and moveNumber (discs - 4) from the board.
void countDiscs(GameRecord& rec);

}  // namespace morvo
