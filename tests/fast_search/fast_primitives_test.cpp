// The bitboard primitives of the fast search against the mailbox routines
// that define them: the scanner's flips and legality, and the evaluation in
// both modes, for both sides, on positions of seeded games.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "adjacency_bound.h"
#include "bitboard.h"
#include "engine/computer_turn.h"
#include "engine/evaluation.h"
#include "engine/flip_scanner.h"
#include "engine/position_text.h"
#include "fast_rules.h"
#include "flips.h"
#include "last_square.h"
#include "static_evaluation.h"
#include "tests/support/seeded_positions.h"

namespace morvo {
namespace {

// Each test gets a result twice, once from the bitboard routines and once by another route, and
// requires the two to agree. Positions become a GameRecord, from which discsOf reads one bitboard
// per side; the helpers working on bitboards take the mover's discs first, so both colours go
// through the same code. FastRules are built from the record only after its evaluation mode is
// set. Several tests also count the cases they met, so that they cannot pass without having
// reached them.
std::vector<SeededPosition> samplePositions() {
  std::vector<SeededPosition> positions;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    for (const SeededPosition& p : seededGamePositions(Level::Amateur, seed))
      positions.push_back(p);
  }
  return positions;
}

// Any side other than CELL_COMPUTER yields the human's discs. The record is converted afresh on
// each call, so the result follows the board as it stands.
Bitboard discsOf(const GameRecord& rec, int side) {
  const BitPosition bits = bitPositionOf(rec);
  return side == CELL_COMPUTER ? bits.computer : bits.human;
}

// The record is not const because the scanner reads its square from rec.probe and leaves its
// findings in the record. A failed ASSERT leaves only this helper; the calling test goes on to its
// next board.
void expectFlipsAndLegalMovesAgreeWithTheScanner(GameRecord& rec, const std::string& board) {
  for (int side : {CELL_COMPUTER, CELL_HUMAN}) {
    const Bitboard mover = discsOf(rec, side);
    const Bitboard opponent = discsOf(rec, opponentOf(side));
    Bitboard scannedMoves = 0;
    for (int bit = 0; bit < 64; ++bit) {
      const int square = squareOfBit(bit);
      // flipsOf is compared on empty squares only, since an occupied square is no move.
      if (rec.board[square] != CELL_EMPTY) continue;
      rec.probe = square;
      scanMove(rec, side);
      Bitboard scanned = 0;
      // The list starts at index 1 and flipNext is one past its last entry, so flipNext == 1 gives
      // an empty set.
      for (int k = 1; k < rec.flipNext; ++k) scanned |= squareBit(rec.flips[k]);
      ASSERT_EQ(flipsOf(bit, mover, opponent), scanned) << board << " at " << square;
      // A direction that turns nothing is blocked. With all 8 blocked the move is illegal; 7 or
      // fewer leave at least one that turns discs.
      if (rec.blockedDirs < 8) scannedMoves |= bitAt(bit);
    }
    EXPECT_EQ(legalMoves(mover, opponent), scannedMoves) << board << " side " << side;
  }
}

TEST(FastPrimitives, FlipsAndLegalMovesAgreeWithTheScanner) {
  for (const SeededPosition& position : samplePositions()) {
    GameRecord rec = searchRecordOf(position);
    expectFlipsAndLegalMovesAgreeWithTheScanner(rec, position.board);
  }
}

// Boards no game reaches: long runs to every edge, wrapped rows and columns,
// from nearly full to nearly empty.
TEST(FastPrimitives, FlipsAndLegalMovesAgreeWithTheScannerOnRandomBoards) {
  // The fixed seed gives the same boards on each run with one standard library, so a failure can
  // be repeated.
  std::mt19937 random(7);
  for (double emptyShare : {0.05, 0.2, 0.4, 0.7}) {
    // The weights follow the order of "-OX": a share of 0.2 gives 0.2 for empty and 0.4 for each
    // colour.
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

// Every square as the one empty square of random full boards, the two sides
// in proportions from nearly all one colour to even.
TEST(FastPrimitives, LastSquareCountsAgreeWithTheFlips) {
  std::mt19937_64 random(11);
  for (double moverShare : {0.1, 0.5, 0.9}) {
    std::bernoulli_distribution isMover(moverShare);
    for (int board = 0; board < 200; ++board) {
      Bitboard mover = 0;
      for (int bit = 0; bit < 64; ++bit) mover |= isMover(random) ? bitAt(bit) : 0;
      for (int bit = 0; bit < 64; ++bit) {
        // The square is taken from both sides, so one full board serves as 64 boards with a single
        // empty square. That is why lastSquareFlipCount needs only the mover's discs: every other
        // square must then be the opponent's.
        const Bitboard own = mover & ~bitAt(bit);
        const Bitboard other = ~mover & ~bitAt(bit);
        ASSERT_EQ(lastSquareFlipCount(bit, own), bitCount(flipsOf(bit, own, other)))
            << "mover " << own << " at bit " << bit;
      }
    }
  }
}

TEST(FastPrimitives, EvaluationAgreesWithTheMailboxEvaluation) {
  for (const SeededPosition& position : samplePositions()) {
    GameRecord rec = searchRecordOf(position);
    // Both modes on every position, and mode 3 on both sides of its corner gate.
    for (int mode : {kEvalModeAdjacency, kEvalModeMobility}) {
      // The second number is one past the gate, whatever the position's own number is.
      for (int moveNumber : {rec.moveNumber, rec.gates.midgameLastMove + 1}) {
        // A copy, so that one round's mode and move number do not reach the next. Both must be set
        // before fastRulesOf reads the record.
        GameRecord probe = rec;
        probe.evalMode = mode;
        probe.moveNumber = moveNumber;
        const FastRules rules = fastRulesOf(probe);
        for (int side : {CELL_COMPUTER, CELL_HUMAN}) {
          // Leaves its result in probe.evalScore, which the comparisons below read, so it must run
          // first for each side.
          evaluatePosition(probe, side);
          const Bitboard own = discsOf(probe, side);
          const Bitboard other = discsOf(probe, opponentOf(side));
          EXPECT_EQ(evaluateBits(rules, own, other), probe.evalScore)
              << position.board << " mode " << mode << " move " << moveNumber << " side " << side;
          // The ordering's form, from the moves on the candidates alone.
          if (mode == kEvalModeMobility) {
            EXPECT_EQ(
                mobilityEvaluation(rules, legalMoves(own, other) & rules.candidates, own, other),
                probe.evalScore)
                << position.board << " move " << moveNumber << " side " << side;
          }
        }
      }
    }
  }
}

TEST(FastPrimitives, ScoreBoundIsNeverBelowTheScoreOfThePlayedMove) {
  int tight = 0;
  for (const SeededPosition& position : samplePositions()) {
    GameRecord rec = searchRecordOf(position);
    rec.evalMode = kEvalModeAdjacency;
    const FastRules rules = fastRulesOf(rec);
    constexpr int kPly = 8;  // a ply that may be scored with the evaluation
    for (int side : {CELL_COMPUTER, CELL_HUMAN}) {
      const Bitboard mover = discsOf(rec, side);
      const Bitboard opponent = discsOf(rec, opponentOf(side));
      // Taken once from the position before any move and shared by all moves of this side, as the
      // bound has to come without playing the move.
      const AdjacencyBound before = adjacencyBoundOf(rules, mover, opponent);
      // Clearing the lowest set bit steps through the moves: 1100 becomes 1000, then 0.
      for (Bitboard moves = legalMoves(mover, opponent) & rules.candidates; moves;
           moves &= moves - 1) {
        const int bit = lowestBit(moves);
        const Bitboard turned = flipsOf(bit, mover, opponent);
        const Sides after = afterMove(mover, opponent, bit, turned);
        // The exact score comes from playing the move and evaluating the result. The opponent is
        // passed first because it is the side to reply.
        const int score = rules.evaluatedScore(kPly, bit, bitCount(turned),
                                               evaluateBits(rules, after.opponent, after.mover));
        const int bound = ownScoreBound(rules, before, kPly, bit, mover, opponent);
        ASSERT_GE(bound, score) << position.board << " side " << side << " at bit " << bit;
        tight += bound == score;
      }
    }
  }
  EXPECT_GT(tight, 0);  // the bound is reached, so it is not loose by construction
}

// The score each move of a position gets from the counts before it, against
// the full evaluation after it; and the opponent's count the reply starts
// from, against a count taken afresh.
struct IncrementalScores {
  // Totals over all calls; the two counts below are parts of this one.
  int moves = 0;
  int withCornerTerm = 0;    // the mover ends with discs on C-squares beside occupied corners
  int withTurnedFactor = 0;  // the ply subtracts the turned discs
};

void checkIncrementalScores(const FastRules& rules, int ply, Bitboard mover, Bitboard opponent,
                            const std::string& board, IncrementalScores& seen) {
  const AdjacencyBound before = adjacencyBoundOf(rules, mover, opponent);
  // Counted once before the moves; each move then has to reach the new count from this one by its
  // own change.
  const int opponentAdjacency = adjacencyOf(opponent, before.emptyCandidates);
  for (Bitboard moves = legalMoves(mover, opponent) & rules.candidates; moves; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const Bitboard turned = flipsOf(bit, mover, opponent);
    const auto [moverAfter, opponentAfter] = afterMove(mover, opponent, bit, turned);
    const Bitboard emptyAfter = rules.candidates & ~(moverAfter | opponentAfter);
    const int evaluation = evaluateBits(rules, opponentAfter, moverAfter);
    // What the turned discs add is worked out once and feeds all three incremental results checked
    // below.
    const int added = turnedAdjacency(before, bit, turned);
    ASSERT_EQ(evaluationAfter(before, bit, mover, turned, added), evaluation)
        << board << " at bit " << bit;
    ASSERT_EQ(exactOwnScore(rules, before, ply, bit, mover, turned, added),
              rules.evaluatedScore(ply, bit, bitCount(turned), evaluation))
        << board << " ply " << ply << " at bit " << bit;
    ASSERT_EQ(opponentAdjacencyAfter(opponentAdjacency, bit, opponent, added),
              adjacencyOf(opponentAfter, emptyAfter))
        << board << " at bit " << bit;
    ++seen.moves;
    // Without a corner term the evaluation is just the mover's adjacency, so any difference shows
    // that the term took part.
    seen.withCornerTerm += evaluation != adjacencyOf(moverAfter, emptyAfter);
    seen.withTurnedFactor += rules.plies[ply].evaluatedTurnedFactor != 0;
  }
}

TEST(FastPrimitives, IncrementalScoresAgreeWithTheFullEvaluation) {
  IncrementalScores seen;
  for (Level level : kAllLevels) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      for (const SeededPosition& position : seededGamePositions(level, seed)) {
        GameRecord rec = searchRecordOf(position);
        rec.evalMode = kEvalModeAdjacency;
        const FastRules rules = fastRulesOf(rec);
        for (int ply : {8, 9, 10}) {
          for (int side : {CELL_COMPUTER, CELL_HUMAN}) {
            checkIncrementalScores(rules, ply, discsOf(rec, side), discsOf(rec, opponentOf(side)),
                                   position.board, seen);
          }
        }
      }
    }
  }
  // Moves with and without each term must both be plentiful; otherwise a mistake in one of the
  // cases could go unnoticed.
  EXPECT_GT(seen.withCornerTerm, 100) << seen.moves << " moves";
  EXPECT_GT(seen.moves - seen.withCornerTerm, 100);
  EXPECT_GT(seen.withTurnedFactor, 100);
  EXPECT_GT(seen.moves - seen.withTurnedFactor, 100);
}

// Moves a single bit one step in each direction, which gives the counts a reference that does not
// use the bit planes.
Bitboard neighboursOf(int bit) {
  Bitboard squares = 0;
  for (const BitDirection& d : kBitDirections) squares |= shifted(bitAt(bit), d);
  return squares;
}

void checkNeighbourCounts(const FastRules& rules, int ply, Bitboard mover, Bitboard opponent,
                          const std::string& board, int& uniformMoves) {
  const AdjacencyBound before = adjacencyBoundOf(rules, mover, opponent);
  const NeighbourCounts counts = neighbourCountsOf(mover, before.emptyCandidates);
  for (int bit = 0; bit < 64; ++bit) {
    const Bitboard beside = neighboursOf(bit);
    // The 8 keeps the count from going negative: eight empty candidates around a square give 0,
    // eight of the mover's discs give 16. Three discs and two empty candidates give 8 + 3 - 2 = 9.
    ASSERT_EQ(countAt(counts, bit),
              8 + bitCount(beside & mover) - bitCount(beside & before.emptyCandidates))
        << board << " at bit " << bit;
  }
  // The limits go to both extremes: every count is above -1 and none is above 16.
  for (int count = -1; count <= 16; ++count) {
    Bitboard above = 0;
    for (int bit = 0; bit < 64; ++bit) above |= countAt(counts, bit) > count ? bitAt(bit) : 0;
    ASSERT_EQ(squaresCountingAbove(counts, count), above) << board << " count " << count;
  }
  const Bitboard moves = legalMoves(mover, opponent) & rules.candidates;
  if (moves == 0) return;
  const Bitboard most = squaresCountingMost(counts, moves);
  ASSERT_EQ(most & ~moves, 0u) << board;
  // Any square of the set will do, since the loop below proves that they share one count.
  const int largest = countAt(counts, lowestBit(most));
  for (Bitboard m = moves; m; m &= m - 1) {
    const int bit = lowestBit(m);
    // Holds in both directions: tied moves must all be in the set, and no smaller count may be.
    ASSERT_EQ(countAt(counts, bit) == largest, (most & bitAt(bit)) != 0) << board << " " << bit;
    ASSERT_LE(countAt(counts, bit), largest) << board << " at bit " << bit;
  }
  const Bitboard uniform = moves & uniformlyBoundedSquares(rules, before, opponent);
  for (Bitboard m = uniform; m; m &= m - 1) {
    const int bit = lowestBit(m);
    // uniformBound takes no square, so on these squares the bounds of two moves differ by exactly
    // the difference of their counts.
    ASSERT_EQ(countAt(counts, bit) + uniformBound(rules, before, ply, mover),
              ownScoreBound(rules, before, ply, bit, mover, opponent))
        << board << " ply " << ply << " at bit " << bit;
    ++uniformMoves;
  }
}

// The bit-plane counts against counts square by square, and the bound they
// give on the uniformly bounded squares against the bound of each move.
TEST(FastPrimitives, NeighbourCountsGiveTheScoreBoundOfUniformSquares) {
  int uniformMoves = 0;
  for (const SeededPosition& position : samplePositions()) {
    GameRecord rec = searchRecordOf(position);
    rec.evalMode = kEvalModeAdjacency;
    const FastRules rules = fastRulesOf(rec);
    for (int ply : {9, 10}) {
      for (int side : {CELL_COMPUTER, CELL_HUMAN}) {
        checkNeighbourCounts(rules, ply, discsOf(rec, side), discsOf(rec, opponentOf(side)),
                             position.board, uniformMoves);
      }
    }
  }
  // Guards against the uniform set being empty, when the comparison of bounds would pass without
  // checking a move.
  EXPECT_GT(uniformMoves, 1000);
}

TEST(FastPrimitives, MobilityHonoursTheWeightOfTheStartingXSquares) {
  // Mode 3 with the starting weights still in place does not count a legal
  // move on an X-square: the human's move at b2 here.
  GameRecord rec{};
  // At b2 the human's X would turn c3, d4 and e5 against the disc on f6, so the move is legal and
  // only the weight keeps it out of the count.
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
