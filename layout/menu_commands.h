#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/levels.h"

namespace morvo::layout {

// The About command's word: the front end runs it, not the game.
inline constexpr std::string_view kAboutWord = "about";

// A command of the main menu with the word that runs it: a word the game
// takes, or kAboutWord.
struct MenuCommand {
  int id;
  std::string_view word;
  std::optional<Level> level;  // for the Level menu's items
};

// Every command of the main menu.
std::span<const MenuCommand> menuCommands();

// The Level menu's item of `level`.
int levelMenuCommand(Level level);

}  // namespace morvo::layout
