/*
 * Collects the discs a move from the probe square would turn, and settles from such scans whether
 * the human has to pass.
 */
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
      // Set only after stepping over an opponent disc, so a mover's disc directly beside the probe
      // captures nothing.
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
  forEachHumanMove(rec, [&rec](int, int) { rec.humanMustPass = 0; });
}

}  // namespace morvo
