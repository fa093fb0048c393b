/*
 * Pins the evaluation score on positions small enough to count by hand, and the switch to the late
 * weights. Mode 2 counts the empty squares around the opponent's discs, and mode 3 counts the
 * legal moves of the side given. Both take off a penalty for opposing discs beside an occupied
 * corner. The score is left in the record, as are the mode, move number, weights and candidate
 * list it depends on, so a test sets these before it calls the evaluation.
 */
#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include "engine/computer_turn.h"
#include "engine/game_setup.h"
#include "tests/support/board_fixtures.h"

namespace morvo {
namespace {

// The 60 empty squares of the starting position in row order, starting
// weights, midgameLastMove 46.
GameRecord startingCandidates() {
  // The order matters: the candidates are gathered from the board, so the board must be set up
  // first. The count is checked with EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  GameRecord rec{};
  resetGame(rec);
  rec.gates = levelGates(Level::Amateur);
  prepareSearch(rec);
  EXPECT_EQ(rec.candidateCount, 60);
  return rec;
}

struct EvaluationCase {
  const char* name;
  bool cornerDiscs;  // human on a1, computer on b1
  int mode;
  int moveNumber;
  int side;
  int expected;
};

class EvaluatePosition : public testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluatePosition, ScoresTheWorkedPositions) {
  const EvaluationCase& c = GetParam();
  GameRecord rec = startingCandidates();
  // The discs go down after the candidates were gathered, so a1 and b1 are still listed although
  // they are now occupied.
  if (c.cornerDiscs) {
    rec.board[test::square("a1")] = CELL_HUMAN;
    rec.board[test::square("b1")] = CELL_COMPUTER;
  }
  rec.evalMode = c.mode;
  rec.moveNumber = c.moveNumber;
  evaluatePosition(rec, c.side);
  EXPECT_EQ(rec.evalScore, c.expected);
}

// At the start each side has two discs with five empty neighbours, which gives 10, and four legal
// moves. With the corner discs, b1 adds four empty neighbours for 14 and costs 30. In mode 3, c1
// becomes a fifth move and b1 costs 8, but not at move 47, past the midgame limit of 46. Seen from
// the computer, a1 adds only a2 and b2, giving 12.
INSTANTIATE_TEST_SUITE_P(
    StartingPosition, EvaluatePosition,
    testing::Values(EvaluationCase{"mode2Human", false, 2, 0, CELL_HUMAN, 10},
                    EvaluationCase{"mode2Computer", false, 2, 0, CELL_COMPUTER, 10},
                    EvaluationCase{"mode3Human", false, 3, 0, CELL_HUMAN, 4},
                    EvaluationCase{"mode3Computer", false, 3, 0, CELL_COMPUTER, 4},
                    EvaluationCase{"mode2CornerTerm", true, 2, 0, CELL_HUMAN, 14 - 30},
                    EvaluationCase{"mode3CornerTerm", true, 3, 0, CELL_HUMAN, 5 - 8},
                    EvaluationCase{"mode3CornerTermGatedOff", true, 3, 47, CELL_HUMAN, 5},
                    EvaluationCase{"ownDiscOnCSquareCostsNothing", true, 2, 0, CELL_COMPUTER, 12}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(EvaluatePosition, OpponentBesideAnEmptyCornerCostsNothing) {
  GameRecord rec = startingCandidates();
  // With a1 empty, b1 has five empty neighbours, a1 among them, and there is no penalty to take
  // off.
  rec.board[test::square("b1")] = CELL_COMPUTER;
  rec.evalMode = kEvalModeAdjacency;
  evaluatePosition(rec, CELL_HUMAN);
  EXPECT_EQ(rec.evalScore, 10 + 5);
}

TEST(EvaluatePosition, Mode3SkipsLegalMovesOnSquaresWeightedBelowMinusTwo) {
  // The human can take b2 (an X-square) and g5; only g5 counts.
  GameRecord rec = test::recordWithBoard(
      "--------"
      "--------"
      "--O-----"
      "---X----"
      "--------"
      "------O-"
      "------X-"
      "--------");
  setStartingWeights(rec);
  rec.gates = levelGates(Level::Amateur);
  prepareSearch(rec);
  rec.evalMode = kEvalModeMobility;
  evaluatePosition(rec, CELL_HUMAN);
  EXPECT_EQ(rec.evalScore, 1);
  // The raised weight counts at once, without another prepareSearch, so b2 now joins g5.
  rec.weight[test::square("b2")] = 0;
  evaluatePosition(rec, CELL_HUMAN);
  EXPECT_EQ(rec.evalScore, 2);
}

TEST(EvaluatePosition, EmptyCandidateListLeavesOnlyTheCornerTerm) {
  GameRecord rec = startingCandidates();
  rec.board[test::square("a1")] = CELL_HUMAN;
  rec.board[test::square("b1")] = CELL_COMPUTER;
  rec.board[test::square("a2")] = CELL_COMPUTER;
  // With no candidates nothing is counted, but b1 and a2 still cost 30 each in mode 2 and 8 each
  // in mode 3.
  rec.candidateCount = 0;
  rec.evalMode = kEvalModeAdjacency;
  evaluatePosition(rec, CELL_HUMAN);
  EXPECT_EQ(rec.evalScore, -60);
  rec.evalMode = kEvalModeMobility;
  evaluatePosition(rec, CELL_HUMAN);
  EXPECT_EQ(rec.evalScore, -16);
}

TEST(ApplyLateGameWeights, StoresTheLateWeightsFromMove40Only) {
  GameRecord rec = startingCandidates();
  rec.moveNumber = 39;
  applyLateGameWeights(rec);
  EXPECT_EQ(rec.weight[test::square("a1")], 30);
  EXPECT_EQ(rec.weight[test::square("b2")], -10);
  rec.moveNumber = 40;
  // The second round shows that storing the late weights again changes nothing.
  for (int call = 0; call < 2; ++call) {
    applyLateGameWeights(rec);
    for (int row = 1; row <= 8; ++row) {
      for (int col = 1; col <= 8; ++col) {
        const bool corner = (row == 1 || row == 8) && (col == 1 || col == 8);
        EXPECT_EQ(rec.weight[squareIndex(row, col)], corner ? 10 : 0) << row << "," << col;
      }
    }
  }
}

}  // namespace
}  // namespace morvo
