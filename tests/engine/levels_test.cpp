/*
 * Steps through every move number of each level's stages and asks the gates, ply by ply, where the
 * search stops and where it evaluates. The two helpers turn those yes-or-no answers into a depth
 * and a comma list, which the stage test compares with the table; the depth found first bounds the
 * list. The remaining tests check that names, keywords and descriptor rows agree with the levels
 * they belong to.
 */
#include "engine/levels.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace morvo {
namespace {

struct StageRow {
  Level level;
  int firstMove;
  int lastMove;
  int deepestPly;
  const char* evaluatedPlies;
};

// What the gates of each level give, stage by stage.
constexpr StageRow kStages[] = {
    {Level::Amateur, 0, 0, 5, "4,5"},      {Level::Amateur, 1, 29, 6, "5,6"},
    {Level::Amateur, 30, 39, 7, "6,7"},    {Level::Amateur, 40, 43, 8, "7,8"},
    {Level::Amateur, 44, 45, 9, "8,9"},    {Level::Amateur, 46, 46, 10, "9,10"},
    {Level::Amateur, 47, 60, 14, ""},      {Level::Expert, 0, 0, 5, "4,5"},
    {Level::Expert, 1, 1, 6, "5,6"},       {Level::Expert, 2, 32, 7, "6,7"},
    {Level::Expert, 33, 39, 8, "7,8"},     {Level::Expert, 40, 44, 9, "8,9"},
    {Level::Expert, 45, 45, 10, "9,10"},   {Level::Expert, 46, 60, 15, ""},
    {Level::Master, 0, 0, 5, "4,5"},       {Level::Master, 1, 1, 6, "5,6"},
    {Level::Master, 2, 35, 8, "7,8"},      {Level::Master, 36, 43, 9, "8,9"},
    {Level::Master, 44, 45, 10, "9,10"},   {Level::Master, 46, 60, 15, ""},
    {Level::GrandMaster, 0, 0, 5, "4,5"},  {Level::GrandMaster, 1, 1, 6, "5,6"},
    {Level::GrandMaster, 2, 35, 9, "8,9"}, {Level::GrandMaster, 36, 44, 10, "9,10"},
    {Level::GrandMaster, 45, 60, 16, ""},
};

int deepestPly(const LevelGates& gates, int moveNumber) {
  // Ends only when the gates name some ply the deepest; for Amateur at move 30 it counts from 1
  // and stops at 7.
  int ply = 1;
  while (!isDeepestPly(gates, moveNumber, ply)) ++ply;
  return ply;
}

std::string evaluatedPlies(const LevelGates& gates, int moveNumber, int deepest) {
  std::string plies;
  for (int ply = 1; ply <= deepest; ++ply) {
    if (!plyUsesEvaluation(gates, moveNumber, ply)) continue;
    if (!plies.empty()) plies += ',';
    plies += std::to_string(ply);
  }
  return plies;
}

TEST(Levels, GatesGiveTheDepthAndEvaluatedPliesOfEveryStage) {
  for (const StageRow& row : kStages) {
    const LevelGates gates = levelGates(row.level);
    for (int move = row.firstMove; move <= row.lastMove; ++move) {
      const int deepest = deepestPly(gates, move);
      EXPECT_EQ(deepest, row.deepestPly) << levelName(row.level) << " move " << move;
      EXPECT_EQ(evaluatedPlies(gates, move, deepest), row.evaluatedPlies)
          << levelName(row.level) << " move " << move;
    }
  }
}

TEST(Levels, NamesAndKeywords) {
  EXPECT_EQ(levelName(Level::GrandMaster), "Grand Master");
  // A round trip, so two levels sharing a keyword would fail here.
  for (Level level : kAllLevels) EXPECT_EQ(levelFromKeyword(levelKeyword(level)), level);
  EXPECT_EQ(levelFromKeyword("Grand Master"), std::nullopt);
}

TEST(Levels, KeywordListsNameEveryLevelInOrder) {
  const struct {
    std::string_view joint;
    std::string_view lastJoint;
    std::string_view list;
  } cases[] = {
      {", ", " or ", "amateur, expert, master or grandmaster"},
      {", ", ", ", "amateur, expert, master, grandmaster"},
      {"|", "|", "amateur|expert|master|grandmaster"},
  };
  // The last joint goes only before the final keyword, the other joint between the earlier ones.
  for (const auto& c : cases) EXPECT_EQ(levelKeywordList(c.joint, c.lastJoint), c.list);
}

TEST(Levels, EachRowIsItsLevels) {
  for (Level level : kAllLevels) {
    // Catches a descriptor row that is out of order.
    EXPECT_EQ(levelDescriptor(level).level, level);
    EXPECT_EQ(levelGates(level), levelDescriptor(level).gates);
  }
  EXPECT_EQ(kStartLevel, Level::Amateur);
}

}  // namespace
}  // namespace morvo
