#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/levels.h"

namespace morvo::layout {

// The About command's word: the front end runs it, not the game.
inline constexpr std::string_view kAboutWord = "about";
// The review of the game's moves: the front end shows it; the game is only
// read.
inline constexpr std::string_view kReviewWord = "review";

// A command of the main menu with the word that runs it: a word the game
// takes, kAboutWord or kReviewWord.
struct MenuCommand {
  int id;
  std::string_view word;
  std::optional<Level> level;  // for the Level menu's items
};

// Every command of the main menu.
std::span<const MenuCommand> menuCommands();

// The Level menu's item of `level` among `commands`; nullopt when it has
// none.
std::optional<int> levelMenuCommand(Level level,
                                    std::span<const MenuCommand> commands = menuCommands());

// The first and the last id of the Level menu's items, which are one range
// of ids holding nothing else.
struct IdRange {
  int first;
  int last;
};
IdRange levelMenuRange();

// The word that the main dialog's command `id` sends: a cell's square name,
// the Pass button's word or a menu command's word; nullopt for any other id.
std::optional<std::string> commandWordOf(int id);

}  // namespace morvo::layout
