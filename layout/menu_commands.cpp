/*
 * Links the main dialog's command ids to the words that run them through one static table.
 * commandWordOf works out cells by arithmetic, takes Pass separately and searches the table for
 * the rest, while the level functions pick out the entries that carry a level. A new menu item
 * needs an entry in the table, or its id gives no word.
 */
#include "menu_commands.h"

#include <algorithm>
#include <vector>

#include "engine/constants.h"
#include "engine/player_command_words.h"
#include "engine/position_text.h"
#include "res/resource.h"

namespace morvo::layout {

namespace {

MenuCommand levelCommand(int id, Level level) { return {id, levelKeyword(level), level}; }

}  // namespace

bool isFrontEndWord(std::string_view word) {
  return word == kAboutWord || word == kReviewWord || word == kShowLastMoveWord ||
         word == kCopyGameWord || word == kPasteGameWord || word == kShareWord;
}

std::span<const MenuCommand> menuCommands() {
  // Static, because the returned span only points at the array and must outlive the call.
  static const MenuCommand commands[] = {
      {ID_GAME_NEWGAME, kNewGameWord, std::nullopt},
      {ID_GAME_SWAPSIDES, kSwapSidesWord, std::nullopt},
      {ID_GAME_TAKEBACK, kTakeBackWord, std::nullopt},
      {ID_GAME_REDO, kRedoWord, std::nullopt},
      {ID_GAME_HINT, kHintWord, std::nullopt},
      {ID_GAME_REVIEW, kReviewWord, std::nullopt},
      {ID_GAME_COPY, kCopyGameWord, std::nullopt},
      {ID_GAME_PASTE, kPasteGameWord, std::nullopt},
      {ID_GAME_SHARE, kShareWord, std::nullopt},
      {ID_GAME_SHOWLASTMOVE, kShowLastMoveWord, std::nullopt},
      levelCommand(ID_LEVEL_AMATEUR, Level::Amateur),
      levelCommand(ID_LEVEL_EXPERT, Level::Expert),
      levelCommand(ID_LEVEL_MASTER, Level::Master),
      levelCommand(ID_LEVEL_GRANDMASTER, Level::GrandMaster),
      {ID_INFO_ABOUT, kAboutWord, std::nullopt},
  };
  return commands;
}

std::optional<int> levelMenuCommand(Level level, std::span<const MenuCommand> commands) {
  // An entry without a level never equals one, so ordinary commands are passed over.
  const auto found =
      std::find_if(commands.begin(), commands.end(),
                   [level](const MenuCommand& command) { return command.level == level; });
  if (found == commands.end()) return std::nullopt;
  return found->id;
}

IdRange levelMenuRange() {
  std::vector<int> ids;
  for (const MenuCommand& command : menuCommands()) {
    if (command.level) ids.push_back(command.id);
  }
  // Both iterators are dereferenced, so the table must keep at least one level entry. The present
  // ids give 32784 to 32787.
  const auto [first, last] = std::minmax_element(ids.begin(), ids.end());
  return {*first, *last};
}

std::optional<std::string> commandWordOf(int id) {
  if (id >= IDC_CELL_FIRST && id <= IDC_CELL_LAST) {
    // Cells run row by row from zero: id 1019 is cell 19, so row 3 and column 4, the square d3.
    const int cell = id - IDC_CELL_FIRST;
    return squareName(squareIndex(cell / 8 + 1, cell % 8 + 1));
  }
  if (id == IDC_PASS) return std::string(kPassWord);
  const auto commands = menuCommands();
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [id](const MenuCommand& command) { return command.id == id; });
  if (found == commands.end()) return std::nullopt;
  return std::string(found->word);
}

}  // namespace morvo::layout
