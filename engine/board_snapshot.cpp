/*
 * Turns a game record into the cells a view draws, and those cells into text. snapshotOf
 * classifies each square through cellShown; shownBoardText then needs only the snapshot.
 */
#include "board_snapshot.h"

#include "position_text.h"

namespace morvo {

namespace {

// A disc takes precedence: the hint flag is looked at only when the square holds neither colour.
CellShown cellShown(const GameRecord& rec, int row, int col) {
  switch (rec.board[squareIndex(row, col)]) {
    case CELL_HUMAN: return CellShown::Dark;
    case CELL_COMPUTER: return CellShown::Light;
    default: return rec.hint[hintIndex(row, col)] == 1 ? CellShown::Hint : CellShown::Empty;
  }
}

char cellChar(CellShown cell) {
  switch (cell) {
    case CellShown::Dark: return kDarkChar;
    case CellShown::Light: return kLightChar;
    case CellShown::Hint: return kHintChar;
    case CellShown::Empty: break;
  }
  return kEmptyChar;
}

}  // namespace

BoardSnapshot snapshotOf(const GameRecord& rec) {
  BoardSnapshot board{};
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col)
      board.cells[BoardSnapshot::indexOf(row, col)] = cellShown(rec, row, col);
  }
  // Kept beside the cells and not applied to them: cellShown marks hints from rec.hint alone.
  board.hintsShown = rec.hintsOff == 0;
  return board;
}

std::string shownBoardText(const BoardSnapshot& board) {
  std::string text;
  for (const CellShown cell : board.cells) text += cellChar(cell);
  return text;
}

}  // namespace morvo
