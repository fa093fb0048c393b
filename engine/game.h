#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game_record.h"
#include "game_view.h"
#include "levels.h"
#include "played_game.h"
#include "spoken_words.h"

namespace morvo {

// The game as the player drives it: one command per tap or menu item. Each
// command decides on the record, reports what is to be seen to the view and
// ends by telling the view in words what it did.
class OthelloGame {
 public:
  explicit OthelloGame(GameView& view);

  // Start-up: the first level, a new game, the labels and the board with
  // hints.
  void start();

  void onCellClicked(int row, int col);
  void onPass();
  void onNewGame();
  void onSwapSides();
  void applyLevel(Level level);

  // The level in force.
  Level level() const { return level_; }
  // Replaces the game by `game` (read whole and checked by readGameText)
  // as if its turns had been played here, at the level in force; the
  // computer moves at once when it is its turn.
  void loadGame(const PlayedGame& game);

  const GameRecord& record() const { return rec_; }
  // Every turn taken since the game began.
  const PlayedGame& playedGame() const { return played_; }

 private:
  void playHumanMove();
  void computerTurn();
  void redrawBoard();
  void showScores();
  void showResult();
  bool gameIsOver() const;
  // The account of the command that starts, and its sentence to the view
  // once the command has run.
  void beginTurn(TurnAccount::Opening opening, std::string subject = {});
  void announceTurn();

  GameRecord rec_{};
  Level level_ = kStartLevel;
  PlayedGame played_ = standardStartGame();
  TurnAccount account_;
  GameView& view_;
};

// A player's command by name: a square ("d3", its column letter in either
// case) taps that cell, "pass", "new" and "swap" the Pass button and the Game
// menu's items.
struct PlayerCommand {
  enum class Kind { Cell, Pass, NewGame, SwapSides };
  Kind kind;
  int square = 0;  // for Cell: a playable square
};
// nullopt when `word` names no command.
std::optional<PlayerCommand> playerCommandFromWord(std::string_view word);
void runPlayerCommand(OthelloGame& game, const PlayerCommand& command);
// Both: false, with nothing changed, when `word` names no command.
bool runPlayerCommand(OthelloGame& game, std::string_view word);

// Whether `word` names one of those commands, without running it.
bool isPlayerCommand(std::string_view word);

// The one door of the front ends that drive the game by words: a player's
// command or a level's keyword (the Level menu's items). False, with nothing
// changed, when `word` is neither.
bool runCommandWord(OthelloGame& game, std::string_view word);
bool isCommandWord(std::string_view word);

// Steps 1 and 2 of a redraw: rec.hint marks each empty square on which the
// human has a legal move, or nothing while rec.hintsOff is 1.
void computeHints(GameRecord& rec);

}  // namespace morvo
