/*
 * Holds one fixed table that ties menu ids to command words, and searches it backwards from a
 * level to its id. The table is static, so the spans handed out stay valid.
 */
#include "menu_commands.h"

#include <algorithm>

#include "engine/command_words.h"
#include "res/resource.h"

namespace morvo::layout {

namespace {

MenuCommand levelCommand(int id, Level level) { return {id, levelKeyword(level), level}; }

}  // namespace

std::span<const MenuCommand> menuCommands() {
  static const MenuCommand commands[] = {
      {ID_GAME_NEWGAME, kNewGameWord, std::nullopt},
      {ID_GAME_SWAPSIDES, kSwapSidesWord, std::nullopt},
      levelCommand(ID_LEVEL_AMATEUR, Level::Amateur),
      levelCommand(ID_LEVEL_EXPERT, Level::Expert),
      levelCommand(ID_LEVEL_MASTER, Level::Master),
      levelCommand(ID_LEVEL_GRANDMASTER, Level::GrandMaster),
      {ID_INFO_ABOUT, kAboutWord, std::nullopt},
  };
  return commands;
}

// Each level passed in needs a row in the table, as the search result is used without a test for
// the end. Rows without a level never match.
int levelMenuCommand(Level level) {
  const auto commands = menuCommands();
  const auto found =
      std::find_if(commands.begin(), commands.end(),
                   [level](const MenuCommand& command) { return command.level == level; });
  return found->id;
}

}  // namespace morvo::layout
