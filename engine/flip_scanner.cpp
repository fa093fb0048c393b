#include "flip_scanner.h"

namespace morvo {

void scanMove(GameRecord& rec, int mover) {
  const int opponent = opponentOf(mover);
  ++rec.stats.scanCalls;
  rec.flipNext = 1;
  rec.blockedDirs = 0;
  for (int step : kDirections) {
    const int flipSaved = rec.flipNext;
    int scan = rec.probe + step;
    bool closed = false;
    while (rec.board[scan] == opponent) {
      rec.flips[rec.flipNext++] = scan;
      scan += step;
      closed = rec.board[scan] == mover;
    }
    if (!closed) {
      rec.flipNext = flipSaved;
      ++rec.blockedDirs;
    }
  }
}

void updateHumanMustPass(GameRecord& rec) {
  rec.humanMustPass = 1;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      rec.probe = squareIndex(row, col);
      if (rec.board[rec.probe] > CELL_EMPTY) continue;
      scanMove(rec, CELL_HUMAN);
      if (rec.flipNext != 1) rec.humanMustPass = 0;
    }
  }
}

}  // namespace morvo
