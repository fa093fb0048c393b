/*
 * Splits the index into row and column and clamps the result, so Right from 7 stays at 7 instead
 * of wrapping to 8 on the next row.
 */
#include "board_keys.h"

#include <algorithm>

namespace morvo::layout {

int cellAfterKey(int index, BoardKey key) {
  const int row = index / 8;
  const int col = index % 8;
  const auto at = [](int toRow, int toCol) {
    return 8 * std::clamp(toRow, 0, 7) + std::clamp(toCol, 0, 7);
  };
  switch (key) {
    case BoardKey::Up: return at(row - 1, col);
    case BoardKey::Down: return at(row + 1, col);
    case BoardKey::Left: return at(row, col - 1);
    case BoardKey::Right: return at(row, col + 1);
    case BoardKey::Home: return at(row, 0);
    case BoardKey::End: break;
  }
  return at(row, 7);
}

}  // namespace morvo::layout
