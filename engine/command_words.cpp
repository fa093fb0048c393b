/*
 * Translates between typed words and player commands, and carries the commands out on a game.
 * Parsing goes through one function, which the tests for known and available words and the
 * word-running functions share, so they agree on what a word means. Level keywords are handled
 * apart: they are no PlayerCommand, and only isCommandWord and runCommandWord look for them.
 */
#include <cctype>
#include <optional>
#include <string>

#include "game.h"
#include "player_command_words.h"
#include "position_text.h"

namespace morvo {

std::optional<PlayerCommand> playerCommandFromWord(std::string_view word) {
  using Kind = PlayerCommand::Kind;
  if (word.size() == 2) {
    // Only the column letter is folded, so "D3" and "d3" name the same square, while the word
    // commands below must match exactly. The cast is needed because tolower is undefined for
    // negative char values.
    const char column = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    if (const auto square = squareFromName(std::string{column, word[1]})) {
      return PlayerCommand{Kind::Cell, *square};
    }
  }
  if (word == kPassWord) return PlayerCommand{Kind::Pass};
  if (word == kNewGameWord) return PlayerCommand{Kind::NewGame};
  if (word == kSwapSidesWord) return PlayerCommand{Kind::SwapSides};
  if (word == kTakeBackWord) return PlayerCommand{Kind::TakeBack};
  if (word == kRedoWord) return PlayerCommand{Kind::Redo};
  if (word == kHintWord) return PlayerCommand{Kind::Hint};
  return std::nullopt;
}

// Gives the word that playerCommandFromWord reads back as the same command. Hint leaves the switch
// for the final return, so each path returns a word.
std::string commandWord(const PlayerCommand& command) {
  switch (command.kind) {
    case PlayerCommand::Kind::Cell: return squareName(command.square);
    case PlayerCommand::Kind::Pass: return std::string(kPassWord);
    case PlayerCommand::Kind::NewGame: return std::string(kNewGameWord);
    case PlayerCommand::Kind::SwapSides: return std::string(kSwapSidesWord);
    case PlayerCommand::Kind::TakeBack: return std::string(kTakeBackWord);
    case PlayerCommand::Kind::Redo: return std::string(kRedoWord);
    case PlayerCommand::Kind::Hint: break;
  }
  return std::string(kHintWord);
}

void runPlayerCommand(OthelloGame& game, const PlayerCommand& command) {
  switch (command.kind) {
    case PlayerCommand::Kind::Cell:
      game.onCellClicked(squareRow(command.square), squareCol(command.square));
      break;
    case PlayerCommand::Kind::Pass: game.onPass(); break;
    case PlayerCommand::Kind::NewGame: game.onNewGame(); break;
    case PlayerCommand::Kind::SwapSides: game.onSwapSides(); break;
    case PlayerCommand::Kind::TakeBack: game.onTakeBack(); break;
    case PlayerCommand::Kind::Redo: game.onRedo(); break;
    case PlayerCommand::Kind::Hint: game.onHint(); break;
  }
}

bool isPlayerCommand(std::string_view word) { return playerCommandFromWord(word).has_value(); }

// The result tells whether the word was recognised, not whether the game accepted the command.
bool runPlayerCommand(OthelloGame& game, std::string_view word) {
  const std::optional<PlayerCommand> command = playerCommandFromWord(word);
  if (command) runPlayerCommand(game, *command);
  return command.has_value();
}

bool isCommandWord(std::string_view word) {
  return levelFromKeyword(word).has_value() || isPlayerCommand(word);
}

// Also true for level keywords and unknown words, so a caller that must know whether the word
// exists has to ask isCommandWord.
bool isCommandAvailable(const OthelloGame& game, std::string_view word) {
  const std::optional<PlayerCommand> command = playerCommandFromWord(word);
  if (!command) return true;
  switch (command->kind) {
    case PlayerCommand::Kind::TakeBack: return game.canTakeBack();
    case PlayerCommand::Kind::Redo: return game.canRedo();
    case PlayerCommand::Kind::Hint: return !game.isOver();
    default: return true;
  }
}

bool runCommandWord(OthelloGame& game, std::string_view word) {
  // Levels are looked up first, so a level keyword would win over a player command of the same
  // spelling.
  if (const std::optional<Level> level = levelFromKeyword(word)) {
    game.applyLevel(*level);
    return true;
  }
  return runPlayerCommand(game, word);
}

}  // namespace morvo
