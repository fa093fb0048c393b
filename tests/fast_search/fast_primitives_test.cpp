// The bitboard primitives of the fast search against the mailbox routines
// that define them: the scanner's flips and legality, and the evaluation in
// both modes, for both sides, on positions of seeded games.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/bitboard.h"
#include "engine/computer_turn.h"
#include "engine/evaluation.h"
#include "engine/fast_rules.h"
#include "engine/flip_scanner.h"
#include "engine/leaf_bound.h"
#include "engine/position_text.h"
#include "tools/seeded_games/seeded_games.h"

namespace morvo {
namespace {

std::vector<SeededPosition> samplePositions() {
  std::vector<SeededPosition> positions;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    for (const SeededPosition& p : seededGamePositions(Level::Amateur, seed))
      positions.push_back(p);
  }
  return positions;
}

GameRecord recordOf(const SeededPosition& position) {
  GameRecord rec{};
  readBoard(position.board, rec);
  setUpSearchPosition(rec, position.level);
  return rec;
}

Bitboard discsOf(const GameRecord& rec, int side) {
  const BitPosition bits = bitPositionOf(rec);
  return side == CELL_COMPUTER ? bits.computer : bits.human;
}

void expectFlipsAndLegalMovesAgreeWithTheScanner(GameRecord& rec, const std::string& board) {
  for (int side : {CELL_COMPUTER, CELL_HUMAN}) {
    const Bitboard mover = discsOf(rec, side);
    const Bitboard opponent = discsOf(rec, opponentOf(side));
    Bitboard scannedMoves = 0;
    for (int bit = 0; bit < 64; ++bit) {
      const int square = squareOfBit(bit);
      if (rec.board[square] != CELL_EMPTY) continue;
      rec.probe = square;
      scanMove(rec, side);
      Bitboard scanned = 0;
      for (int k = 1; k < rec.flipNext; ++k) scanned |= squareBit(rec.flips[k]);
      ASSERT_EQ(flipsOf(bit, mover, opponent), scanned) << board << " at " << square;
      if (rec.blockedDirs < 8) scannedMoves |= bitAt(bit);
    }
    EXPECT_EQ(legalMoves(mover, opponent), scannedMoves) << board << " side " << side;
  }
}

TEST(FastPrimitives, FlipsAndLegalMovesAgreeWithTheScanner) {
  for (const SeededPosition& position : samplePositions()) {
    GameRecord rec = recordOf(position);
    expectFlipsAndLegalMovesAgreeWithTheScanner(rec, position.board);
  }
}

// Boards no game reaches: long runs to every edge, wrapped rows and columns,
// from nearly full to nearly empty.
TEST(FastPrimitives, FlipsAndLegalMovesAgreeWithTheScannerOnRandomBoards) {
  std::mt19937 random(7);
  for (double emptyShare : {0.05, 0.2, 0.4, 0.7}) {
    std::discrete_distribution<int> cell({emptyShare, (1 - emptyShare) / 2, (1 - emptyShare) / 2});
    for (int board = 0; board < 300; ++board) {
      std::string text;
      for (int square = 0; square < 64; ++square) text += "-OX"[cell(random)];
      GameRecord rec{};
      ASSERT_TRUE(readBoard(text, rec));
      expectFlipsAndLegalMovesAgreeWithTheScanner(rec, text);
    }
  }
}

TEST(FastPrimitives, EvaluationAgreesWithTheMailboxEvaluation) {
  for (const SeededPosition& position : samplePositions()) {
    GameRecord rec = recordOf(position);
    // Both modes on every position, and mode 3 on both sides of its corner gate.
    for (int mode : {kEvalModeAdjacency, kEvalModeMobility}) {
      for (int moveNumber : {rec.moveNumber, rec.gates.midgameLastMove + 1}) {
        GameRecord probe = rec;
        probe.evalMode = mode;
        probe.moveNumber = moveNumber;
        const FastRules rules = fastRulesOf(probe);
        for (int side : {CELL_COMPUTER, CELL_HUMAN}) {
          evaluatePosition(probe, side);
          EXPECT_EQ(evaluateBits(rules, discsOf(probe, side), discsOf(probe, opponentOf(side))),
                    probe.evalScore)
              << position.board << " mode " << mode << " move " << moveNumber << " side " << side;
        }
      }
    }
  }
}

TEST(FastPrimitives, ScoreBoundIsNeverBelowTheScoreOfThePlayedMove) {
  int tight = 0;
  for (const SeededPosition& position : samplePositions()) {
    GameRecord rec = recordOf(position);
    rec.evalMode = kEvalModeAdjacency;
    const FastRules rules = fastRulesOf(rec);
    constexpr int kPly = 8;  // a ply that may be scored with the evaluation
    for (int side : {CELL_COMPUTER, CELL_HUMAN}) {
      const Bitboard mover = discsOf(rec, side);
      const Bitboard opponent = discsOf(rec, opponentOf(side));
      const AdjacencyBound before = adjacencyBoundOf(rules, mover, opponent);
      for (Bitboard moves = legalMoves(mover, opponent) & rules.candidates; moves;
           moves &= moves - 1) {
        const int bit = lowestBit(moves);
        const Bitboard turned = flipsOf(bit, mover, opponent);
        const int score = rules.evaluatedScore(
            kPly, bit, bitCount(turned),
            evaluateBits(rules, opponent & ~turned, mover | turned | bitAt(bit)));
        const int bound = ownScoreBound(rules, before, kPly, bit, mover, opponent);
        ASSERT_GE(bound, score) << position.board << " side " << side << " at bit " << bit;
        tight += bound == score;
      }
    }
  }
  EXPECT_GT(tight, 0);  // the bound is reached, so it is not loose by construction
}

TEST(FastPrimitives, MobilityHonoursTheWeightOfTheStartingXSquares) {
  // Mode 3 with the starting weights still in place does not count a legal
  // move on an X-square: the human's move at b2 here.
  GameRecord rec{};
  ASSERT_TRUE(
      readBoard("--------"
                "--------"
                "--O-----"
                "---OX---"
                "---XO---"
                "-----X--"
                "--------"
                "--------",
                rec));
  setUpSearchPosition(rec, Level::Amateur);
  rec.evalMode = kEvalModeMobility;
  const FastRules rules = fastRulesOf(rec);
  evaluatePosition(rec, CELL_HUMAN);
  EXPECT_EQ(evaluateBits(rules, discsOf(rec, CELL_HUMAN), discsOf(rec, CELL_COMPUTER)),
            rec.evalScore);
}

}  // namespace
}  // namespace morvo
