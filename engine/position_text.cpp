/*
 * Converts boards and squares to and from text, and derives the disc counters from the board.
 * readBoard fills cells only, so countDiscs has to run after it before moveNumber fits the new
 * position.
 */
#include "position_text.h"

namespace morvo {

bool readBoard(std::string_view text, GameRecord& rec) {
  if (text.size() < kBoardSquares) return false;
  // Fills all 100 cells, playable ones included; the loop below then overwrites the inner 64.
  for (int row = 0; row <= 9; ++row) {
    for (int col = 0; col <= 9; ++col) rec.board[squareIndex(row, col)] = CELL_BORDER;
  }
  for (int i = 0; i < kBoardSquares; ++i) {
    // Character 10 lands on row 10 / 8 + 1 = 2, column 10 % 8 + 1 = 3, which is c2.
    const int square = squareIndex(i / 8 + 1, i % 8 + 1);
    switch (text[i]) {
      case kDarkChar: rec.board[square] = CELL_HUMAN; break;
      case kLightChar: rec.board[square] = CELL_COMPUTER; break;
      case kEmptyChar: rec.board[square] = CELL_EMPTY; break;
      default: return false;
    }
  }
  return true;
}

std::string boardText(const GameRecord& rec) {
  std::string text;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const int value = rec.board[squareIndex(row, col)];
      text += value == CELL_HUMAN ? kDarkChar : value == CELL_COMPUTER ? kLightChar : kEmptyChar;
    }
  }
  return text;
}

std::string squareName(int square) {
  return {static_cast<char>('a' + squareCol(square) - 1),
          static_cast<char>('0' + squareRow(square))};
}

std::optional<int> squareFromName(std::string_view name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') {
    return std::nullopt;
  }
  // The row goes first although the name starts with the column: "d3" becomes squareIndex(3, 4).
  return squareIndex(name[1] - '0', name[0] - 'a' + 1);
}

void countDiscs(GameRecord& rec) {
  rec.computerDiscs = 0;
  rec.humanDiscs = 0;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const int value = rec.board[squareIndex(row, col)];
      rec.computerDiscs += value == CELL_COMPUTER;
      rec.humanDiscs += value == CELL_HUMAN;
    }
  }
  // The four starting discs make move 0; 24 discs make move 20.
  rec.moveNumber = rec.computerDiscs + rec.humanDiscs - 4;
}

}  // namespace morvo
