#include "layout/menu_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/game.h"
#include "res/resource.h"

namespace morvo::layout {
namespace {

// Every word but the front end's own is one the game takes, and a level's
// item sets that level.
TEST(MenuCommands, EachRunsAsAWordTheGameTakes) {
  for (const MenuCommand& command : menuCommands()) {
    if (isFrontEndWord(command.word)) {
      EXPECT_FALSE(isCommandWord(command.word)) << command.id << ": run by one side only";
      continue;
    }
    if (command.level) {
      EXPECT_EQ(levelFromKeyword(command.word), command.level) << command.id;
    } else {
      EXPECT_TRUE(isPlayerCommand(command.word)) << command.id;
    }
    EXPECT_TRUE(isCommandWord(command.word)) << command.id;
  }
}

TEST(MenuCommands, CoverTheMenuOnceEach) {
  std::set<int> ids;
  for (const MenuCommand& command : menuCommands()) ids.insert(command.id);
  EXPECT_EQ(ids,
            (std::set<int>{ID_GAME_NEWGAME, ID_GAME_SWAPSIDES, ID_GAME_TAKEBACK, ID_GAME_REDO,
                           ID_GAME_HINT, ID_GAME_REVIEW, ID_GAME_COPY, ID_GAME_PASTE, ID_GAME_SHARE,
                           ID_GAME_SHOWLASTMOVE, ID_LEVEL_AMATEUR, ID_LEVEL_EXPERT, ID_LEVEL_MASTER,
                           ID_LEVEL_GRANDMASTER, ID_INFO_ABOUT}));
  EXPECT_EQ(menuCommands().size(), ids.size());
}

TEST(MenuCommands, TheLevelMenuHasAnItemPerLevelInOrder) {
  const int items[] = {ID_LEVEL_AMATEUR, ID_LEVEL_EXPERT, ID_LEVEL_MASTER, ID_LEVEL_GRANDMASTER};
  // Items and levels are paired by index, so both arrays must keep the same order.
  for (std::size_t i = 0; i < std::size(kAllLevels); ++i) {
    EXPECT_EQ(levelMenuCommand(kAllLevels[i]), items[i]);
  }
}

// A table that lacks a level's item answers that it has none.
TEST(MenuCommands, ALevelWithoutAnItemHasNone) {
  std::vector<MenuCommand> withoutMaster;
  for (const MenuCommand& command : menuCommands()) {
    if (command.level != Level::Master) withoutMaster.push_back(command);
  }
  EXPECT_EQ(levelMenuCommand(Level::Master, withoutMaster), std::nullopt);
  EXPECT_EQ(levelMenuCommand(Level::Expert, withoutMaster), ID_LEVEL_EXPERT);
  EXPECT_EQ(levelMenuCommand(Level::Amateur, {}), std::nullopt);
}

// The check mark's group is the range of the level items' ids, and no other
// command's id falls in it.
TEST(MenuCommands, TheLevelItemsAreOneRangeOfIds) {
  const IdRange range = levelMenuRange();
  EXPECT_EQ(range.first, ID_LEVEL_AMATEUR);
  EXPECT_EQ(range.last, ID_LEVEL_GRANDMASTER);
  for (const MenuCommand& command : menuCommands()) {
    const bool inRange = command.id >= range.first && command.id <= range.last;
    EXPECT_EQ(inRange, command.level.has_value()) << command.id;
  }
}

}  // namespace
}  // namespace morvo::layout
