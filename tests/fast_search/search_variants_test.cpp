// The fast search gives the same move, the same turned discs and the same
// ply-1 values with one thread as with several, and in each of its builds,
// on the positions of seeded games at every level, the endgame included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/fast/fast_search.h"
#include "engine/position_text.h"
#include "tests/support/seeded_positions.h"
#include "thread_join.h"

namespace morvo {
namespace {

struct Outcome {
  int square;
  std::vector<int> flips;
  std::vector<int> valueSquares;
  std::vector<int> values;

  bool operator==(const Outcome&) const = default;
};

Outcome searched(const SeededPosition& position, int threads, bool withValues,
                 SearchBuild build = SearchBuild::Portable) {
  setSearchThreadCount(threads);
  GameRecord rec = searchRecordOf(position);
  std::vector<PlyOneValue> values;
  fastSearchBestMove(build, rec, withValues ? &values : nullptr);
  Outcome outcome;
  outcome.square = rec.chosenSquare;
  if (rec.chosenSquare != 0)
    outcome.flips.assign(rec.chosenFlips + 1, rec.chosenFlips + 1 + rec.chosenFlipCount);
  for (const PlyOneValue& v : values) {
    outcome.valueSquares.push_back(v.square);
    outcome.values.push_back(v.value);
  }
  return outcome;
}

// The threads share the work of every search, however small, unless a test
// says otherwise.
class SearchVariantsTest : public testing::TestWithParam<Level> {
 protected:
  void SetUp() override { setJoinAfterFlips(0); }
  void TearDown() override {
    setSearchThreadCount(0);
    setJoinAfterFlips(kDefaultJoinAfterFlips);
  }
};

TEST_P(SearchVariantsTest, OneThreadAndSeveralSearchAlike) {
  int endgamePositions = 0;
  for (const SeededPosition& position : seededGamePositions(GetParam(), 7)) {
    for (bool withValues : {false, true}) {
      const Outcome alone = searched(position, 1, withValues);
      for (int threads : {3, kMaxSearchThreads}) {
        for (std::int64_t joinAfter : {std::int64_t{0}, kDefaultJoinAfterFlips}) {
          setJoinAfterFlips(joinAfter);
          EXPECT_EQ(searched(position, threads, withValues), alone)
              << position.board << " move " << position.moveNumber << " threads " << threads
              << " joining after " << joinAfter << (withValues ? " with values" : "");
        }
      }
    }
    endgamePositions += position.moveNumber > levelGates(GetParam()).midgameLastMove;
  }
  EXPECT_GT(endgamePositions, 0);
}

TEST_P(SearchVariantsTest, EveryBuildSearchesAlike) {
  for (const SeededPosition& position : seededGamePositions(GetParam(), 11)) {
    const Outcome portable = searched(position, kMaxSearchThreads, true);
    for (SearchBuild build : searchBuildsHere()) {
      EXPECT_EQ(searched(position, kMaxSearchThreads, true, build), portable)
          << position.board << " move " << position.moveNumber << " build "
          << static_cast<int>(build);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, SearchVariantsTest, testing::ValuesIn(kAllLevels),
                         [](const testing::TestParamInfo<Level>& level) {
                           return std::string(levelKeyword(level.param));
                         });

TEST(SearchThreads, CountIsClampedAndZeroRestoresTheDefault) {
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

// Guards the build files: without the second build the test above compares
// the portable build with itself.
TEST(SearchBuilds, X86ProcessorsWithPopcountRunThePopcountBuild) {
#if defined(__x86_64__)
  if (!__builtin_cpu_supports("popcnt")) GTEST_SKIP() << "no popcount instruction here";
  EXPECT_EQ(searchBuildsHere(),
            (std::vector<SearchBuild>{SearchBuild::Portable, SearchBuild::Popcount}));
#else
  EXPECT_EQ(searchBuildsHere(), std::vector<SearchBuild>{SearchBuild::Portable});
#endif
}

}  // namespace
}  // namespace morvo
