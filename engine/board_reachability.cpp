/*
 * Tests a board for signs that no game could have led to it, and words the first one found as a
 * translated message. The centre test must come first, because the flood fill for cut-off discs
 * starts from the four centre squares and takes them as occupied. The count of discs comes last
 * and works on a copy.
 */
#include "board_reachability.h"

#include <vector>

#include "game_text_errors.h"
#include "position_text.h"
#include "text_catalogue.h"

namespace morvo {

namespace {

constexpr int kCentre[4] = {squareIndex(4, 4), squareIndex(4, 5), squareIndex(5, 4),
                            squareIndex(5, 5)};

// The fill steps to neighbours without a range check, so it relies on the cells around the board
// holding neither disc value.
bool occupied(const GameRecord& rec, int square) {
  return rec.board[square] == CELL_HUMAN || rec.board[square] == CELL_COMPUTER;
}

// The first disc, in row order, that no chain of touching discs joins to
// the centre; 0 when there is none.
int discCutOff(const GameRecord& rec) {
  bool joined[kMailboxSize] = {};
  std::vector<int> reached(std::begin(kCentre), std::end(kCentre));
  for (int square : kCentre) joined[square] = true;
  while (!reached.empty()) {
    const int square = reached.back();
    reached.pop_back();
    for (int step : kDirections) {
      const int next = square + step;
      if (occupied(rec, next) && !joined[next]) {
        // Marked when pushed, not when popped, so no square enters the stack twice.
        joined[next] = true;
        reached.push_back(next);
      }
    }
  }
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const int square = squareIndex(row, col);
      if (occupied(rec, square) && !joined[square]) return square;
    }
  }
  return 0;
}

}  // namespace

std::optional<std::string> unreachableBoardReason(const GameRecord& rec) {
  for (int square : kCentre) {
    if (!occupied(rec, square)) {
      return translatedFilledIn(kReadEmptyCentreFormat, "%s", {squareName(square)});
    }
  }
  if (const int square = discCutOff(rec)) {
    return translatedFilledIn(kReadCutOffDiscFormat, "%s", {squareName(square)});
  }
  GameRecord counted = rec;
  countDiscs(counted);
  const bool wipedOut = counted.humanDiscs == 0 || counted.computerDiscs == 0;
  // With no discs on one side, a moveNumber of 8 is refused and 9 passes.
  if (wipedOut && counted.moveNumber < kFewestMovesToWipeOut) {
    return translatedFilledIn(
        kReadWipedOutFormat, "%s",
        {std::to_string(counted.moveNumber), std::to_string(kFewestMovesToWipeOut)});
  }
  return std::nullopt;
}

}  // namespace morvo
