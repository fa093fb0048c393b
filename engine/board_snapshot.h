#pragma once

#include <array>
#include <string>

#include "constants.h"
#include "game_record.h"

namespace morvo {

// What one cell shows: a disc, or an empty square with or without the dot
// that marks a legal move of the human.
enum class CellShown { Dark, Light, Empty, Hint };

// The board as a redraw shows it, taken from the record once per redraw, so
// that a view sees what it is to show and nothing of the game behind it.
struct BoardSnapshot {
  std::array<CellShown, kBoardSquares> cells;  // row 1 (the top) first, each row from column 1
  // False while the human's move is shown before the computer replies: no
  // cell is marked then, whatever the human could play.
  bool hintsShown;
  // The cell (indexOf) of the disc the computer placed last in the game, or
  // -1 while it has placed none.
  int lastComputerMove = -1;

  static constexpr int indexOf(int row, int col) { return 8 * (row - 1) + (col - 1); }
  CellShown at(int row, int col) const { return cells[indexOf(row, col)]; }
};

// The discs of rec.board, and on each empty square its hint flag (rec.hint).
BoardSnapshot snapshotOf(const GameRecord& rec);

// The cells as 64 characters in the board notation of position_text.h, with
// '+' on each empty square that shows the dot.
inline constexpr char kHintChar = '+';
std::string shownBoardText(const BoardSnapshot& board);

}  // namespace morvo
