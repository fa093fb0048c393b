/*
 * Checks the table of menu commands against the resource ids, the words the game accepts and the
 * list of levels, so that a change to one without the others fails.
 */
#include "layout/menu_commands.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/game.h"
#include "res/resource.h"

namespace morvo::layout {
namespace {

// Every word but About's is one the game takes, and a level's item sets
// that level.
TEST(MenuCommands, EachRunsAsAWordTheGameTakes) {
  for (const MenuCommand& command : menuCommands()) {
    if (command.word == kAboutWord) continue;
    // Only level items carry a level; the others must be words isPlayerCommand knows.
    if (command.level) {
      EXPECT_EQ(levelFromKeyword(command.word), command.level) << command.id;
    } else {
      EXPECT_TRUE(isPlayerCommand(command.word)) << command.id;
    }
  }
}

TEST(MenuCommands, CoverTheMenuOnceEach) {
  std::set<int> ids;
  for (const MenuCommand& command : menuCommands()) ids.insert(command.id);
  EXPECT_EQ(ids,
            (std::set<int>{ID_GAME_NEWGAME, ID_GAME_SWAPSIDES, ID_LEVEL_AMATEUR, ID_LEVEL_EXPERT,
                           ID_LEVEL_MASTER, ID_LEVEL_GRANDMASTER, ID_INFO_ABOUT}));
  // The set drops repeated ids, so only this comparison of sizes shows an id listed twice.
  EXPECT_EQ(menuCommands().size(), ids.size());
}

TEST(MenuCommands, TheLevelMenuHasAnItemPerLevelInOrder) {
  const int items[] = {ID_LEVEL_AMATEUR, ID_LEVEL_EXPERT, ID_LEVEL_MASTER, ID_LEVEL_GRANDMASTER};
  // Items and levels are paired by index, so both arrays must keep the same order.
  for (std::size_t i = 0; i < std::size(kAllLevels); ++i) {
    EXPECT_EQ(levelMenuCommand(kAllLevels[i]), items[i]);
  }
}

}  // namespace
}  // namespace morvo::layout
