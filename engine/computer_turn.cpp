/*
 * Readies the game record for the computer's search and plays the move that the search leaves in
 * it. Setting up a position runs in a fixed order: the level's gates and the starting weights must
 * be in place before prepareSearch, which reads the gates and may clear the weights.
 */
#include "computer_turn.h"

#include "evaluation.h"
#include "game_setup.h"
#include "move_play.h"
#include "position_text.h"

namespace morvo {

// The four centre squares (45, 46, 55, 56) are left out, hence 60 entries.
const int lateMoveOrder[60] = {
    89, 82, 19, 12,                  // corners
    87, 84, 69, 62, 39, 32, 17, 14,  // edge squares two from a corner
    67, 64, 37, 34,                  // corners of the inner block
    86, 85, 59, 52, 49, 42, 16, 15,  // middle edge squares
    66, 65, 57, 54, 47, 44, 36, 35,  // rest of the inner block
    76, 75, 58, 53, 48, 43, 26, 25,  // second ring
    77, 74, 68, 63, 38, 33, 27, 24,  // second ring
    88, 83, 79, 72, 29, 22, 18, 13,  // C-squares
    78, 73, 28, 23,                  // X-squares
};

void selectEvalMode(GameRecord& rec) {
  rec.evalMode = rec.moveNumber >= kLateGameFrom ? kEvalModeMobility : kEvalModeAdjacency;
}

void prepareSearch(GameRecord& rec) {
  applyLateGameWeights(rec);
  rec.candidateCount = 0;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const int square = squareIndex(row, col);
      // The count is raised before the store, so candidates run from 1 to candidateCount.
      if (rec.board[square] == CELL_EMPTY) rec.candidates[++rec.candidateCount] = square;
    }
  }
  if (rec.moveNumber > kLateMoveOrderAfter) {
    // The list built in row order is discarded and filled again in the fixed order.
    rec.candidateCount = 0;
    for (int square : lateMoveOrder) {
      if (rec.board[square] == CELL_EMPTY) rec.candidates[++rec.candidateCount] = square;
    }
  }
  if (rec.moveNumber > rec.gates.midgameLastMove) {
    for (int row = 1; row <= 8; ++row) {
      for (int col = 1; col <= 8; ++col) rec.weight[squareIndex(row, col)] = 0;
    }
  }
}

void playChosenMove(GameRecord& rec) {
  playGameMove(rec, rec.chosenSquare, CELL_COMPUTER, rec.chosenFlips, rec.chosenFlipCount);
}

void setUpSearchPosition(GameRecord& rec, Level level) {
  rec.gates = levelGates(level);
  countDiscs(rec);
  rec.computerPassed = 0;
  rec.humanMustPass = 0;
  setStartingWeights(rec);
  selectEvalMode(rec);
  prepareSearch(rec);
}

}  // namespace morvo
