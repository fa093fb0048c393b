/*
 * Checks the scan that finds which discs a move turns, first on single positions, then by counting
 * whole move trees. The caller puts a square in the record's probe and names the mover; scanMove
 * leaves its answer in the same record, as a list in flips, its end in flipNext and a count of
 * directions in blockedDirs. The next scan writes over that answer, so it has to be used or copied
 * before then. The last test follows such a list into a move of the game and its disc counts.
 */
#include "engine/flip_scanner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_setup.h"
#include "engine/move_play.h"
#include "engine/position_text.h"
#include "tests/support/board_fixtures.h"

namespace morvo {
namespace {

// The list starts at index 1 and flipNext is one past its end, so flipNext 1 means that nothing is
// turned.
std::vector<int> turned(const GameRecord& rec) {
  return std::vector<int>(rec.flips + 1, rec.flips + rec.flipNext);
}

GameRecord startRecord() {
  GameRecord rec{};
  resetGame(rec);
  return rec;
}

TEST(ScanMove, HumanMoveAtTheStartTurnsOneDisc) {
  GameRecord rec = startRecord();
  // Squares are numbered 10 * row + column + 1, so d3 is 30 + 4 + 1 = 35. Below it the computer's
  // disc on 45 (d4) is closed in by the human's on 55 (d5).
  rec.probe = 35;
  scanMove(rec, CELL_HUMAN);
  EXPECT_EQ(rec.flipNext, 2);
  EXPECT_EQ(turned(rec), std::vector<int>{45});
  // One of the eight directions turns discs, the other seven do not.
  EXPECT_EQ(rec.blockedDirs, 7);
}

TEST(ScanMove, AnUnclosedRunTurnsNothingButLeavesItsLeftOver) {
  GameRecord rec = startRecord();
  rec.probe = 35;
  scanMove(rec, CELL_COMPUTER);
  EXPECT_EQ(rec.blockedDirs, 8);
  EXPECT_EQ(rec.flipNext, 1);
  // From d3 the computer runs over 46 (e4) to the empty 57 (f5). The run is given up by leaving
  // flipNext at 1, not by clearing the slot, so entries from flipNext on mean nothing.
  EXPECT_EQ(rec.flips[1], 46);
}

TEST(ScanMove, ListsDirectionsInTableOrderNearestFirst) {
  // Human plays d4: the runs to the right (+1), down (+10) and up-left (-11)
  // are closed; the one down-right (+11) runs into the border and turns nothing.
  GameRecord rec = test::recordWithBoard(
      "X-------"
      "-O------"
      "--O-----"
      "----OOX-"
      "---OO---"
      "---X-O--"
      "------O-"
      "-------O");
  rec.probe = test::square("d4");
  scanMove(rec, CELL_HUMAN);
  EXPECT_EQ(turned(rec),
            (std::vector<int>{test::square("e4"), test::square("f4"), test::square("d5"),
                              test::square("c3"), test::square("b2")}));
  EXPECT_EQ(rec.blockedDirs, 5);
}

TEST(ScanMove, CornerHasFiveDirectionsBlockedAtOnce) {
  GameRecord rec = test::recordWithBoard(
      "-OX-----"
      "OO------"
      "X-X-----"
      "--------"
      "--------"
      "--------"
      "--------"
      "--------");
  rec.probe = test::square("a1");
  scanMove(rec, CELL_HUMAN);
  EXPECT_EQ(rec.blockedDirs, 5);
  // b2 before a2 shows that down-right (+11) is tried before down (+10).
  EXPECT_EQ(turned(rec),
            (std::vector<int>{test::square("b1"), test::square("b2"), test::square("a2")}));
}

struct MustPassCase {
  const char* name;
  const char* board;
  // 1 when the human has to pass, 0 when there is a move.
  int expected;
};

class UpdateHumanMustPass : public testing::TestWithParam<MustPassCase> {};

TEST_P(UpdateHumanMustPass, DecidesWhetherTheHumanHasAMove) {
  GameRecord rec = test::recordWithBoard(GetParam().board);
  updateHumanMustPass(rec);
  EXPECT_EQ(rec.humanMustPass, GetParam().expected);
  // The probe ends on 89 (h8) whatever the answer, so a caller that needs another square there
  // must set it again.
  EXPECT_EQ(rec.probe, 89);
}

// In "onlyLastSquare" the one move is h8, which turns g8, so a scan that stopped a square early
// would give 1. In "noHumanDisc" no run can be closed, as the human has no disc to close it with.
INSTANTIATE_TEST_SUITE_P(
    Positions, UpdateHumanMustPass,
    testing::Values(
        MustPassCase{"start", "---------------------------OX------XO---------------------------",
                     0},
        MustPassCase{"full", "OOOOOOOOXXXXXXXXOOOOOOOOXXXXXXXXOOOOOOOOXXXXXXXXOOOOOOOOXXXXXXXX", 1},
        MustPassCase{"noHumanDisc",
                     "---------------------------OO------OO---------------------------", 1},
        MustPassCase{"onlyLastSquare",
                     "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXO-", 0}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Counts the positions reached after `depth` plies, passing when the side to
// move has no legal move, with scanMove as the only move generator.
long long perft(GameRecord& rec, int mover, int depth, bool lastPassed = false) {
  if (depth == 0) return 1;
  long long total = 0;
  bool moved = false;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const int square = squareIndex(row, col);
      const int n = tryMove(rec, square, mover);
      if (n == 0) continue;
      moved = true;
      int flips[kMaxFlips + 1];
      // The recursion scans again and overwrites rec.flips, while takeBackMove needs the very list
      // that was played, so each level keeps its own copy.
      std::copy(rec.flips + 1, rec.flips + 1 + n, flips + 1);
      playMove(rec, square, mover, flips, n);
      total += perft(rec, opponentOf(mover), depth - 1);
      takeBackMove(rec, square, mover, flips, n);
    }
  }
  // A pass uses up one ply. When the other side has just passed as well, the game is over and the
  // line adds nothing to the count.
  if (!moved && !lastPassed) total += perft(rec, opponentOf(mover), depth - 1, true);
  return total;
}

TEST(ScanMove, PerftFromTheStartPosition) {
  const long long expected[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216};
  GameRecord rec = startRecord();
  for (int depth = 1; depth <= 8; ++depth) {
    EXPECT_EQ(perft(rec, CELL_HUMAN, depth), expected[depth - 1]) << "depth " << depth;
  }
  // Each move played in the search has been taken back, so the board must be the starting one
  // again.
  EXPECT_EQ(boardText(rec), test::kStartBoard);
}

// A move of the game counts the mover's discs up by the disc placed and the
// turned ones, the opponent's down by the turned ones, and the move itself.
TEST(PlayGameMove, CountsTheDiscsAndTheMove) {
  const struct {
    int mover;
    int square;
    int humanDiscs;
    int computerDiscs;
  } cases[] = {{CELL_HUMAN, 35, 4, 1}, {CELL_COMPUTER, 36, 1, 4}};
  // The human on 35 (d3) goes from 2 discs to 2 + 1 + 1 = 4 and the computer to 2 - 1 = 1; the
  // computer on 36 (e3) gives the mirror image.
  for (const auto& c : cases) {
    GameRecord rec = startRecord();
    const int n = tryMove(rec, c.square, c.mover);
    ASSERT_EQ(n, 1) << c.square;
    playGameMove(rec, c.square, c.mover, rec.flips, n);
    EXPECT_EQ(rec.humanDiscs, c.humanDiscs) << c.square;
    EXPECT_EQ(rec.computerDiscs, c.computerDiscs) << c.square;
    EXPECT_EQ(rec.moveNumber, 1) << c.square;
    EXPECT_EQ(rec.board[c.square], c.mover) << c.square;
    EXPECT_EQ(rec.board[rec.flips[1]], c.mover) << c.square;
  }
}

}  // namespace
}  // namespace morvo
