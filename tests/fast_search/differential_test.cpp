// The fast search against the straightforward one, position by position, on
// the games of a few seeds at every level: the same square, the same turned
// discs in the same order, the same value of every ply-1 move, and the board
// unchanged. morvo-differential runs the same comparison on many more games.

#include "differential.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/levels.h"

namespace morvo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Seeds per level: the straightforward search grows costly with the level,
// and about three times more so under the sanitizers.
struct Sample {
  Level level;
  std::uint32_t seeds;
  std::uint32_t sanitizedSeeds;
};

constexpr Sample kSamples[] = {
    {Level::Amateur, 6, 2},
    {Level::Expert, 4, 1},
    {Level::Master, 3, 1},
    {Level::GrandMaster, 2, 1},
};

class DifferentialTest : public testing::TestWithParam<Sample> {};

TEST_P(DifferentialTest, FastAndStraightforwardFormsChooseAlike) {
  const Sample sample = GetParam();
  const std::uint32_t seeds = kSanitized ? sample.sanitizedSeeds : sample.seeds;
  std::set<int> moveNumbers;
  int positions = 0;
  for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
    for (const SeededPosition& position : seededGamePositions(sample.level, seed)) {
      EXPECT_EQ(differencesBetweenForms(position), "") << "seed " << seed;
      moveNumbers.insert(position.moveNumber);
      ++positions;
    }
  }
  // The games reach the late-game switches and the endgame.
  EXPECT_TRUE(moveNumbers.contains(40) || moveNumbers.contains(41)) << positions << " positions";
  EXPECT_GT(*moveNumbers.rbegin(), levelGates(sample.level).midgameLastMove);
}

std::string levelOfSample(const testing::TestParamInfo<Sample>& sample) {
  return std::string(levelKeyword(sample.param.level));
}

INSTANTIATE_TEST_SUITE_P(AllLevels, DifferentialTest, testing::ValuesIn(kSamples), levelOfSample);

// The endgame positions of further games: the plies of disc gains, where the
// fast form searches the last empty squares by its own loop.
struct EndgameSample {
  Level level;
  std::uint32_t firstSeed;
  std::uint32_t seeds;
  std::uint32_t sanitizedSeeds;
};

constexpr EndgameSample kEndgameSamples[] = {
    {Level::Amateur, 100, 8, 3},
    {Level::Expert, 100, 8, 3},
    {Level::Master, 100, 6, 2},
    {Level::GrandMaster, 100, 2, 1},
};

class EndgameDifferentialTest : public testing::TestWithParam<EndgameSample> {};

TEST_P(EndgameDifferentialTest, FastAndStraightforwardFormsChooseAlike) {
  const EndgameSample sample = GetParam();
  const std::uint32_t seeds = kSanitized ? sample.sanitizedSeeds : sample.seeds;
  const int midgameLastMove = levelGates(sample.level).midgameLastMove;
  int positions = 0;
  for (std::uint32_t seed = sample.firstSeed; seed < sample.firstSeed + seeds; ++seed) {
    for (const SeededPosition& position : seededGamePositions(sample.level, seed)) {
      if (position.moveNumber <= midgameLastMove) continue;
      EXPECT_EQ(differencesBetweenForms(position), "") << "seed " << seed;
      ++positions;
    }
  }
  EXPECT_GE(positions, static_cast<int>(seeds) * 5);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, EndgameDifferentialTest, testing::ValuesIn(kEndgameSamples),
                         [](const testing::TestParamInfo<EndgameSample>& sample) {
                           return std::string(levelKeyword(sample.param.level));
                         });

}  // namespace
}  // namespace morvo
