// The fast search gives the same move, the same turned discs and the same
// ply-1 values with one thread as with several, on the positions of seeded
// games at every level, the endgame included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/fast_search.h"
#include "engine/position_text.h"
#include "engine/search_threads.h"
#include "tools/seeded_games/seeded_games.h"

namespace morvo {
namespace {

// The defaulted == compares every member, so one EXPECT_EQ covers the move, its flips and the
// ply-1 values, the order inside each vector included.
struct Outcome {
  int square;
  std::vector<int> flips;
  std::vector<int> valueSquares;
  std::vector<int> values;

  bool operator==(const Outcome&) const = default;
};

// Each call builds its record afresh, so no run sees what an earlier one left in it. The thread
// count is a setting outside the record and stays in force after the return.
Outcome searched(const SeededPosition& position, int threads, bool withValues) {
  setSearchThreadCount(threads);
  GameRecord rec{};
  readBoard(position.board, rec);
  setUpSearchPosition(rec, position.level);
  std::vector<PlyOneValue> values;
  fastSearchBestMove(rec, withValues ? &values : nullptr);
  Outcome outcome;
  outcome.square = rec.chosenSquare;
  // Square 0 means that no move was chosen, and the flips stay empty. Otherwise the list is read
  // from index 1: a count of 3 copies entries 1, 2 and 3.
  if (rec.chosenSquare != 0)
    outcome.flips.assign(rec.chosenFlips + 1, rec.chosenFlips + 1 + rec.chosenFlipCount);
  for (const PlyOneValue& v : values) {
    outcome.valueSquares.push_back(v.square);
    outcome.values.push_back(v.value);
  }
  return outcome;
}

class ThreadCountTest : public testing::TestWithParam<Level> {
 protected:
  // Zero brings back the default count, so the last count a test set does not reach the tests that
  // run after it.
  void TearDown() override { setSearchThreadCount(0); }
};

TEST_P(ThreadCountTest, OneThreadAndSeveralSearchAlike) {
  int endgamePositions = 0;
  for (const SeededPosition& position : seededGamePositions(GetParam(), 7)) {
    for (bool withValues : {false, true}) {
      const Outcome alone = searched(position, 1, withValues);
      for (int threads : {3, kMaxSearchThreads}) {
        EXPECT_EQ(searched(position, threads, withValues), alone)
            << position.board << " move " << position.moveNumber << " threads " << threads
            << (withValues ? " with values" : "");
      }
    }
    // The comparison adds 1 for a position past the level's last midgame move.
    endgamePositions += position.moveNumber > levelGates(GetParam()).midgameLastMove;
  }
  // Without this the test could pass on games that never reached the endgame.
  EXPECT_GT(endgamePositions, 0);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ThreadCountTest, testing::ValuesIn(kAllLevels),
                         [](const testing::TestParamInfo<Level>& level) {
                           return std::string(levelKeyword(level.param));
                         });

TEST(SearchThreads, CountIsClampedAndZeroRestoresTheDefault) {
  // Read before any count is set here, as the last check compares against it.
  const int defaultCount = searchThreadCount();
  EXPECT_GE(defaultCount, 1);
  EXPECT_LE(defaultCount, kMaxSearchThreads);
  setSearchThreadCount(kMaxSearchThreads + 5);
  EXPECT_EQ(searchThreadCount(), kMaxSearchThreads);
  setSearchThreadCount(-3);
  EXPECT_EQ(searchThreadCount(), 1);
  setSearchThreadCount(0);
  EXPECT_EQ(searchThreadCount(), defaultCount);
}

}  // namespace
}  // namespace morvo
