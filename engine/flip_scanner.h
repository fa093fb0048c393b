#pragma once

#include "game_record.h"

namespace morvo {

// The one capture rule of the game.
//
// The board is a 10x10 mailbox whose outer ring holds CELL_BORDER, so a walk
// from any playable square in any of the eight directions stops on the ring
// before it can leave the array: no bounds test is ever made. From the empty
// square rec.probe, each direction of kDirections (in its order) is walked
// over the opponent's discs; the run is captured when the mover's own disc
// closes it. Captured squares are appended to rec.flips (1-based), grouped by
// direction in table order and nearest first within a direction.
//
// Reads rec.probe and rec.board; writes rec.flipNext (1 + the number of
// turned discs), rec.flips and rec.blockedDirs (directions that turn nothing;
// 8 means the move is illegal). Slots of rec.flips from flipNext upwards may
// hold left-overs of runs that were not closed. The board is not changed.
void scanMove(GameRecord& rec, int mover);

// Scans each empty square for the human, row 1 first and each row from
// column 1, and calls onLegal(row, col) for each on which the human's move
// turns a disc. Visits all 64 squares; leaves rec.probe on the last square
// (89) and the scanner's results of the last empty square scanned.
template <typename OnLegal>
void forEachHumanMove(GameRecord& rec, OnLegal onLegal) {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      rec.probe = squareIndex(row, col);
      if (rec.board[rec.probe] > CELL_EMPTY) continue;
      scanMove(rec, CELL_HUMAN);
      if (rec.blockedDirs != 8) onLegal(row, col);
    }
  }
}

// Sets rec.humanMustPass to 1 when the human has no legal move, else 0,
// through forEachHumanMove.
void updateHumanMustPass(GameRecord& rec);

}  // namespace morvo
