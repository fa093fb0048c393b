/*
 * Checks that a reset gives the starting game from an empty record and from a used one, and pins
 * the numbering of the squares. The board is a ten by ten array with a border around the playing
 * squares, and the index is 10 * row + column + 1. Both reset tests share one helper for the
 * expected state, so a field added to the reset needs checking in one place.
 */
#include "engine/game_setup.h"

#include <gtest/gtest.h>

#include "engine/evaluation.h"
#include "engine/position_text.h"
#include "tests/support/board_fixtures.h"

namespace morvo {
namespace {

constexpr int kStartingWeights[8][8] = {
    {30, -1, 0, 0, 0, 0, -1, 30},   {-1, -10, 0, 0, 0, 0, -10, -1}, {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 0, 0, 0},
    {-1, -10, 0, 0, 0, 0, -10, -1}, {30, -1, 0, 0, 0, 0, -1, 30},
};

// Rows and columns 0 and 9 are the border; the weights are compared on the 64 playing squares
// alone.
void expectStartingGame(const GameRecord& rec) {
  EXPECT_EQ(boardText(rec), test::kStartBoard);
  for (int row = 0; row <= 9; ++row) {
    for (int col = 0; col <= 9; ++col) {
      const int square = squareIndex(row, col);
      if (row == 0 || row == 9 || col == 0 || col == 9) {
        EXPECT_EQ(rec.board[square], CELL_BORDER) << square;
      } else {
        EXPECT_EQ(rec.weight[square], kStartingWeights[row - 1][col - 1]) << square;
      }
    }
  }
  EXPECT_EQ(rec.computerDiscs, 2);
  EXPECT_EQ(rec.humanDiscs, 2);
  EXPECT_EQ(rec.computerPassed, 0);
  EXPECT_EQ(rec.humanMustPass, 0);
  EXPECT_EQ(rec.moveNumber, 0);
}

TEST(ResetGame, SetsUpTheStartingPositionWeightsAndCounters) {
  GameRecord rec{};
  resetGame(rec);
  expectStartingGame(rec);
  EXPECT_EQ(rec.board[45], CELL_COMPUTER);
  EXPECT_EQ(rec.board[46], CELL_HUMAN);
  EXPECT_EQ(rec.board[55], CELL_HUMAN);
  EXPECT_EQ(rec.board[56], CELL_COMPUTER);
}

TEST(ResetGame, InTheMiddleOfAGameRestoresTheStartAndKeepsTheLevel) {
  GameRecord rec =
      test::recordWithBoard("OOOOOOOOXXXXXXXXOOOOOOOOXXXXXXXXOOOOOOOOXXXX---------------XXXXX");
  // The gates set here must survive the reset, while the board, the pass flags and the weights
  // touched around them must not.
  rec.gates = levelGates(Level::GrandMaster);
  rec.computerPassed = 1;
  rec.humanMustPass = 1;
  applyLateGameWeights(rec);
  resetGame(rec);
  expectStartingGame(rec);
  EXPECT_EQ(rec.gates.midgameLastMove, levelGates(Level::GrandMaster).midgameLastMove);
}

TEST(SquareIndex, MapsRowsAndColumnsOntoTheMailbox) {
  EXPECT_EQ(squareIndex(1, 1), 12);
  EXPECT_EQ(squareIndex(8, 8), 89);
  EXPECT_EQ(squareIndex(0, 0), 1);
  EXPECT_EQ(squareIndex(9, 9), 100);
  // The steps -11 and +11 from the two outermost playing squares land on 1 and 100, so a single
  // step off the board stays inside the border.
  EXPECT_EQ(12 + kDirections[7], 1);
  EXPECT_EQ(89 + kDirections[1], 100);
  EXPECT_EQ(squareName(squareIndex(3, 4)), "d3");
  EXPECT_EQ(squareFromName("h8"), 89);
  EXPECT_EQ(squareFromName("i1"), std::nullopt);
}

}  // namespace
}  // namespace morvo
