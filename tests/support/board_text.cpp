/*
 * Blanks the hints on a copy, then prints its snapshot, so the caller's record keeps its hints.
 */
#include "board_text.h"

#include <algorithm>
#include <iterator>

#include "engine/board_snapshot.h"

namespace morvo::test {

std::string boardText(const GameRecord& rec) {
  GameRecord unhinted = rec;
  std::fill(std::begin(unhinted.hint), std::end(unhinted.hint), 0);
  return shownBoardText(snapshotOf(unhinted));
}

}  // namespace morvo::test
