/*
 * Fills a record with the opening position and the square weights that go with it.
 */
#include "game_setup.h"

namespace morvo {

void setStartingWeights(GameRecord& rec) {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) rec.weight[squareIndex(row, col)] = 0;
  }
  // Runs after the zeroing, which would otherwise wipe the corner weights.
  for (const CornerSquares& c : kCorners) {
    rec.weight[c.corner] = kStartCornerWeight;
    rec.weight[c.cSquares[0]] = kStartCSquareWeight;
    rec.weight[c.cSquares[1]] = kStartCSquareWeight;
    rec.weight[c.xSquare] = kStartXSquareWeight;
  }
}

void resetGame(GameRecord& rec) {
  // Set by hand, so these must agree with the four centre discs placed below.
  rec.computerDiscs = 2;
  rec.humanDiscs = 2;
  rec.computerPassed = 0;
  rec.humanMustPass = 0;
  rec.moveNumber = 0;
  // Runs from 0 to 9 to include the ring, on which scanMove relies to stop its walks.
  for (int row = 0; row <= 9; ++row) {
    for (int col = 0; col <= 9; ++col) {
      const bool border = row == 0 || row == 9 || col == 0 || col == 9;
      rec.board[squareIndex(row, col)] = border ? CELL_BORDER : CELL_EMPTY;
    }
  }
  rec.board[squareIndex(4, 4)] = CELL_COMPUTER;
  rec.board[squareIndex(5, 5)] = CELL_COMPUTER;
  rec.board[squareIndex(4, 5)] = CELL_HUMAN;
  rec.board[squareIndex(5, 4)] = CELL_HUMAN;
  setStartingWeights(rec);
}

}  // namespace morvo
