// The fast search against the straightforward one, position by position, on
// the games of a few seeds at every level: the same square, the same turned
// discs in the same order, the same value of every ply-1 move, and the board
// unchanged. Each instance takes one seed's game within a range of move
// numbers, so that the instances run side by side. morvo-differential runs
// the same comparison on many more games.

#include "tests/support/differential.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/levels.h"

namespace morvo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int kLastMoveNumber = 60;

// Seeds per level: the straightforward search grows costly with the level,
// and about three times more so under the sanitizers; so do the stages each
// instance covers, in move numbers.
struct Sample {
  Level level;
  std::uint32_t seeds;
  std::uint32_t sanitizedSeeds;
  int stageMoves;
};

constexpr Sample kSamples[] = {
    {Level::Amateur, 6, 2, kLastMoveNumber + 1},
    {Level::Expert, 4, 1, 20},
    {Level::Master, 3, 1, 5},
    {Level::GrandMaster, 2, 1, 4},
};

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

std::uint32_t seedCount(std::uint32_t seeds, std::uint32_t sanitizedSeeds) {
  return kSanitized ? sanitizedSeeds : seeds;
}

// The positions of one seed's game whose move numbers are in [firstMove, lastMove].
struct Stage {
  Level level;
  std::uint32_t seed;
  int firstMove;
  int lastMove;
};

std::vector<Stage> allStages() {
  std::vector<Stage> stages;
  for (const Sample& sample : kSamples) {
    for (std::uint32_t seed = 1; seed <= seedCount(sample.seeds, sample.sanitizedSeeds); ++seed) {
      for (int first = 0; first <= kLastMoveNumber; first += sample.stageMoves)
        stages.push_back({sample.level, seed, first, first + sample.stageMoves - 1});
    }
  }
  for (const EndgameSample& sample : kEndgameSamples) {
    const int firstEndgameMove = levelGates(sample.level).midgameLastMove + 1;
    const std::uint32_t end = sample.firstSeed + seedCount(sample.seeds, sample.sanitizedSeeds);
    for (std::uint32_t seed = sample.firstSeed; seed < end; ++seed)
      stages.push_back({sample.level, seed, firstEndgameMove, kLastMoveNumber});
  }
  return stages;
}

std::string stageName(const testing::TestParamInfo<Stage>& stage) {
  const Stage& s = stage.param;
  return std::string(levelKeyword(s.level)) + "_seed" + std::to_string(s.seed) + "_moves" +
         std::to_string(s.firstMove) + "to" + std::to_string(std::min(s.lastMove, kLastMoveNumber));
}

class DifferentialTest : public testing::TestWithParam<Stage> {};

TEST_P(DifferentialTest, FastAndStraightforwardFormsChooseAlike) {
  const Stage stage = GetParam();
  for (const SeededPosition& position : seededGamePositions(stage.level, stage.seed)) {
    if (position.moveNumber < stage.firstMove || position.moveNumber > stage.lastMove) continue;
    EXPECT_EQ(differencesBetweenForms(position), "") << "seed " << stage.seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DifferentialTest, testing::ValuesIn(allStages()), stageName);

// The games of the samples reach the late-game switches and the endgame, and
// those of the endgame samples have endgame positions enough to compare.
TEST(DifferentialSamples, ReachTheLateGameAndTheEndgame) {
  for (const Sample& sample : kSamples) {
    std::set<int> moveNumbers;
    for (std::uint32_t seed = 1; seed <= seedCount(sample.seeds, sample.sanitizedSeeds); ++seed) {
      for (const SeededPosition& position : seededGamePositions(sample.level, seed))
        moveNumbers.insert(position.moveNumber);
    }
    EXPECT_TRUE(moveNumbers.contains(40) || moveNumbers.contains(41)) << levelKeyword(sample.level);
    EXPECT_GT(*moveNumbers.rbegin(), levelGates(sample.level).midgameLastMove)
        << levelKeyword(sample.level);
  }
  for (const EndgameSample& sample : kEndgameSamples) {
    const std::uint32_t seeds = seedCount(sample.seeds, sample.sanitizedSeeds);
    int positions = 0;
    for (std::uint32_t seed = sample.firstSeed; seed < sample.firstSeed + seeds; ++seed) {
      for (const SeededPosition& position : seededGamePositions(sample.level, seed))
        positions += position.moveNumber > levelGates(sample.level).midgameLastMove;
    }
    EXPECT_GE(positions, static_cast<int>(seeds) * 5) << levelKeyword(sample.level);
  }
}

}  // namespace
}  // namespace morvo
