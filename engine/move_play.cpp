/*
 * Tries, plays and takes back moves on the board of a GameRecord. tryMove leaves the turned
 * squares in rec.flips from index 1; the caller passes them on with their count, and takeBackMove
 * needs the same list to restore the board.
 */
#include "move_play.h"

#include "flip_scanner.h"

namespace morvo {

int tryMove(GameRecord& rec, int square, int mover) {
  if (rec.board[square] > CELL_EMPTY) return 0;
  rec.probe = square;
  scanMove(rec, mover);
  if (rec.blockedDirs == 8) return 0;
  // The scan leaves flipNext one past the last entry; less one, it is the count.
  rec.flipNext -= 1;
  return rec.flipNext;
}

void playMove(GameRecord& rec, int square, int mover, const int* flips, int n) {
  for (int k = 1; k <= n; ++k) rec.board[flips[k]] = mover;
  rec.board[square] = mover;
}

void playGameMove(GameRecord& rec, int square, int mover, const int* flips, int n) {
  playMove(rec, square, mover, flips, n);
  // With n = 2 the mover gains 3 discs, the placed one included, and the opponent loses 2.
  const bool human = mover == CELL_HUMAN;
  (human ? rec.humanDiscs : rec.computerDiscs) += n + 1;
  (human ? rec.computerDiscs : rec.humanDiscs) -= n;
  rec.moveNumber += 1;
}

void takeBackMove(GameRecord& rec, int square, int mover, const int* flips, int n) {
  const int opponent = opponentOf(mover);
  for (int k = 1; k <= n; ++k) rec.board[flips[k]] = opponent;
  rec.board[square] = CELL_EMPTY;
}

}  // namespace morvo
