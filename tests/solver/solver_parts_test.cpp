/*
 * Tests the endgame solver's parts one by one, then the solver's answers at the root. Stable discs
 * are checked by playing random games on and by fixed boards, the table by storing and finding,
 * and split nodes by taking moves and raising values without any threads. The solver itself is
 * then run on small positions with known results, with a stop flag raised before and during the
 * search, and with a progress callback. Boards are pairs of 64-bit sets, one bit for each cell,
 * seen from the side to move.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "engine/constants.h"
#include "engine/solver/solver_table.h"
#include "engine/solver/split_node.h"
#include "engine/solver/stable_discs.h"
#include "solver_checks.h"

namespace morvo::test {
namespace {

// Plays seeded random games on from `board` and fails at the first disc
// counted stable that changes side.
void expectStableDiscsStay(SolverBoard board, std::uint32_t seed) {
  const std::uint64_t filled = board.mover | board.opponent;
  // Counted once, on the starting board; the games below must leave each of these discs with its
  // side.
  const std::uint64_t stableMover = stableDiscs(board.mover, filled);
  const std::uint64_t stableOpponent = stableDiscs(board.opponent, filled);
  std::mt19937 random(seed);
  for (int game = 0; game < 20; ++game) {
    PlainBoard plain = plainBoardOf(board);
    int side = 1;
    // The game ends after two passes in a row, and a move played in between sets the count back to
    // 0.
    for (int passes = 0; passes < 2;) {
      std::vector<int> moves;
      for (int cell = 0; cell < 64; ++cell) {
        if (!plainFlips(plain, cell, side).empty()) moves.push_back(cell);
      }
      passes = moves.empty() ? passes + 1 : 0;
      if (!moves.empty()) {
        const int cell = moves[random() % moves.size()];
        // The flips are worked out before the new disc is set down, and the list is made once for
        // the whole loop, so changing cells inside it is harmless.
        for (int flipped : plainFlips(plain, cell, side)) plain.cells[flipped] = side;
        plain.cells[cell] = side;
      }
      // Sides are 1 and 2, so this exchanges them.
      side = 3 - side;
    }
    const SolverBoard end = solverBoardOf(plain);
    // Keeps the bits counted stable that the side no longer holds at the end. A failure leaves
    // this helper only; the caller goes on to its next seed.
    ASSERT_EQ(stableMover & ~end.mover, 0u) << boardName(board);
    ASSERT_EQ(stableOpponent & ~end.opponent, 0u) << boardName(board);
  }
}

TEST(StableDiscs, NeverChangeSideInTheRestOfTheGame) {
  int found = 0;
  for (std::uint32_t seed = 0; seed < 400; ++seed) {
    // From 4 to 23 empties.
    const SolverBoard board = randomEndgame(seed, 4 + static_cast<int>(seed % 20));
    found += bitCount(stableDiscs(board.mover, board.mover | board.opponent));
    expectStableDiscsStay(board, seed);
  }
  // A stableDiscs that found nothing would pass each game above, so the total over the movers'
  // discs must exceed 1000.
  EXPECT_GT(found, 1000);
}

// The discs of one side, the filled cells of both, and those of the discs expected to be stable.
struct StableCase {
  const char* what;
  std::uint64_t discs;
  std::uint64_t filled;
  std::uint64_t stable;
};

void PrintTo(const StableCase& stable, std::ostream* out) { *out << stable.what; }

class StableDiscCases : public testing::TestWithParam<StableCase> {};

TEST_P(StableDiscCases, AreTheDiscsExpected) {
  EXPECT_EQ(stableDiscs(GetParam().discs, GetParam().filled), GetParam().stable);
}

// Bits 0 to 2 (0x7) hold their edge from the corner, while 0x6 lacks it and can be taken. Bit 27
// is on the diagonal 0, 9, 18, 27: leaving bit 0 empty opens that line, but bit 7 lies on none of
// the disc's four lines, so it stays stable. The cases are named by index because their
// descriptions have spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Boards, StableDiscCases,
    testing::Values(StableCase{"a lone corner", 0x1, 0x1, 0x1},
                    StableCase{"a corner and its edge run", 0x7, 0x7, 0x7},
                    StableCase{"an edge run without its corner", 0x6, 0x6, 0x0},
                    StableCase{"a centre disc on an open board", 1ULL << 27, 1ULL << 27, 0x0},
                    StableCase{"every disc of a full board", 0x00ff00ff00ff00ffULL, ~0ULL,
                               0x00ff00ff00ff00ffULL},
                    StableCase{"a centre disc whose four lines are full", 1ULL << 27, ~(1ULL << 7),
                               1ULL << 27},
                    StableCase{"a centre disc with a diagonal open", 1ULL << 27, ~1ULL, 0x0}),
    [](const auto& test) { return std::to_string(test.index); });

TEST(SolverTable, KeepsBothPositionsOfASlotPairAndUpdatesAnEntry) {
  SolverTable table(1);
  TableBounds bounds{};
  EXPECT_FALSE(table.find(1, 2, bounds));
  table.store(1, 2, 20, {-4, 10, 7});
  // The second store for the same position narrows -4 to 10 down to 2 to 8 and brings a new move;
  // the lookup must give the later entry. The same sets with the sides exchanged are another
  // position.
  table.store(1, 2, 20, {2, 8, 9});
  ASSERT_TRUE(table.find(1, 2, bounds));
  EXPECT_EQ(bounds.lower, 2);
  EXPECT_EQ(bounds.upper, 8);
  EXPECT_EQ(bounds.move, 9);
  EXPECT_FALSE(table.find(2, 1, bounds));
}

// Three moves after a first whose value 4 (move bit 10) is the best so far,
// in the window (0, 20).
const std::array<EndgameSearcher::OrderedMove, 3> kSharedMoves = {
    {{11, 0, 0}, {12, 0, 0}, {13, 0, 0}}};

// take() gives indices into the shared moves and then a negative number. Of the raises, 3 is below
// the best and changes nothing, and the second 9 only equals it, so the move that reached 9 first,
// 12, stays. 9 is under the window's top of 20, so there is no cut.
TEST(SplitNode, HandsOutEachMoveOnceAndKeepsTheBestValueWithItsMove) {
  SplitNode node(nullptr, 1, 2, kSharedMoves.data(), 3, 0, 20, 4, 10);
  std::vector<int> taken;
  for (int i = node.take(); i >= 0; i = node.take()) taken.push_back(i);
  EXPECT_EQ(taken, (std::vector<int>{0, 1, 2}));
  node.raise(9, 12);
  node.raise(3, 11);
  node.raise(9, 13);
  EXPECT_EQ(node.best(), 9);
  EXPECT_EQ(node.bestBit(), 12);
  EXPECT_FALSE(node.cutOff());
}

// The best starts at -65, below the lowest score of -64, with 64 for its move, one past the last
// cell. The first real value must therefore replace both.
TEST(SplitNode, NegativeValuesKeepTheirMoves) {
  SplitNode node(nullptr, 1, 2, kSharedMoves.data(), 3, -64, 0, -65, 64);
  node.raise(-37, 13);
  EXPECT_EQ(node.best(), -37);
  EXPECT_EQ(node.bestBit(), 13);
}

// A value at the window's top cuts the node and every node split below it,
// however deep, and they hand out no more moves; the node above stays open.
TEST(SplitNode, ACutReachesTheNodesSplitBelowIt) {
  SplitNode above(nullptr, 1, 2, kSharedMoves.data(), 3, 0, 20, 4, 10);
  SplitNode cut(&above, 1, 2, kSharedMoves.data(), 3, 0, 20, 4, 10);
  // One level down the other side moves, so the window (0, 20) and best 4 become (-20, 0) and -4.
  SplitNode below(&cut, 1, 2, kSharedMoves.data(), 3, -20, 0, -4, 10);
  SplitNode deeper(&below, 1, 2, kSharedMoves.data(), 3, 0, 20, 4, 10);
  EXPECT_TRUE(deeper.isWithin(cut));
  EXPECT_FALSE(cut.isWithin(deeper));
  EXPECT_TRUE(deeper.hasMovesLeft());
  // One move is taken and two remain, so hasMovesLeft() can turn false below only through the cut.
  cut.take();
  // Exactly the top of the window is enough to cut.
  cut.raise(20, 11);
  for (const SplitNode* node : {&cut, &below, &deeper}) {
    EXPECT_TRUE(node->cutOff());
    EXPECT_FALSE(node->hasMovesLeft());
  }
  EXPECT_EQ(deeper.take(), -1);
  EXPECT_FALSE(above.cutOff());
  EXPECT_EQ(above.take(), 0);
}

// A root position and the whole answer expected for it; value is from the side to move.
struct RootCase {
  const char* what;
  SolverBoard board;
  SolveOutcome outcome;
  int value;
  std::vector<SolvedMove> moves;
};

void PrintTo(const RootCase& root, std::ostream* out) { *out << root.what; }

class SolverRoots : public testing::TestWithParam<RootCase> {};

// A finished game reports its result; the side without a move passes, and
// the pass carries the opponent's value the other way round.
TEST_P(SolverRoots, AnswerAsTheRulesSay) {
  EndgameSolver solver({1, 1, nullptr, {}});
  // No root here lists more than one move, so both ways of solving must give the same list.
  for (const bool every : {false, true}) {
    const SolveResult result = solver.solve(GetParam().board, every);
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.value, GetParam().value);
    EXPECT_EQ(result.moves, GetParam().moves);
  }
}

// Empties go to the winner: one disc against none scores 1 + 63 = 64, and 40 to 24 scores 16. In
// the pass, the opponent takes b1 from c1 and stands 3 to 0 with 61 empties, 64 for it and so -64
// for the side that passed.
INSTANTIATE_TEST_SUITE_P(
    Positions, SolverRoots,
    testing::Values(
        RootCase{"full board won 40 to 24",
                 {0x000000ffffffffffULL, 0xffffff0000000000ULL},
                 SolveOutcome::Over,
                 16,
                 {}},
        RootCase{"no discs of the opponent, empties to the winner",
                 {0x1, 0x0},
                 SolveOutcome::Over,
                 64,
                 {}},
        RootCase{
            "a tie with empties left", {0x1, 0x8000000000000000ULL}, SolveOutcome::Over, 0, {}},
        // a1 mover, b1 opponent, c1 empty: the opponent cannot play, the
        // mover takes b1 on c1 and wins 3 to 0 with 61 empties.
        RootCase{"a move that ends the game",
                 {0x1, 0x2},
                 SolveOutcome::Solved,
                 64,
                 {{squareIndex(1, 3), 64}}},
        // The mover on b1 cannot move; the opponent on a1 takes b1 from c1.
        RootCase{"a pass", {0x2, 0x1}, SolveOutcome::Solved, -64, {{kPassSquare, -64}}}),
    [](const auto& test) { return std::to_string(test.index); });

TEST(Solver, RaisedStopFlagEndsTheSolveWithNothingReported) {
  // Raised before the solve begins, and a search from 20 empties must then report no move at all.
  const std::atomic<bool> stop = true;
  EndgameSolver solver({2, 1, &stop, {}});
  const SolveResult result = solver.solve(randomEndgame(7, 20), false);
  EXPECT_EQ(result.outcome, SolveOutcome::Stopped);
  EXPECT_TRUE(result.moves.empty());
}

// Raised while the threads search nodes split below the root, the flag
// still ends the solve: no thread is left waiting for a helper.
TEST(Solver, StopFlagRaisedDuringASplitSearchEndsIt) {
  std::atomic<bool> stop = false;
  EndgameSolver solver({4, 16, &stop, {}});
  std::thread raiser([&] {
    // The solve from 24 empties has to last longer than this delay; one that finished sooner would
    // not be reported as stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
  });
  const SolveResult result = solver.solve(randomEndgame(11, 24), false);
  // Joined before the checks, as a thread still joinable when destroyed ends the program.
  raiser.join();
  EXPECT_EQ(result.outcome, SolveOutcome::Stopped);
  EXPECT_TRUE(result.moves.empty());
}

TEST(Solver, ReportsProgressWithTheMovesOfTheRoot) {
  std::vector<SolveProgress> reports;
  // The callback appends to the vector without a lock; this solver runs on one thread.
  EndgameSolver solver({1, 1, nullptr, [&](const SolveProgress& p) { reports.push_back(p); }});
  const SolverBoard board = randomEndgame(11, 12);
  const SolveResult result = solver.solve(board, true);
  // One report for each root move. The first comes before there is a best move, the last when
  // there is one.
  ASSERT_EQ(reports.size(), result.moves.size());
  EXPECT_FALSE(reports.front().haveBest);
  EXPECT_EQ(reports.front().empties, 12);
  EXPECT_TRUE(reports.back().haveBest);
}

}  // namespace
}  // namespace morvo::test
