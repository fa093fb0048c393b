#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game_history.h"
#include "game_record.h"
#include "game_view.h"
#include "levels.h"
#include "played_game.h"
#include "player_command.h"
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
  // Take Back undoes the last command that Take Back has not undone yet: a
  // move or Pass of the human with all the computer did after it, New Game
  // or Swap sides. Redo runs the command last undone again. The level stays
  // as it is.
  void onTakeBack();
  void onRedo();
  void applyLevel(Level level);
  // Shows and says the move the computer would play in the human's place
  // (playerHint); changes nothing of the game.
  void onHint();

  bool canTakeBack() const { return history_.canTakeBack(); }
  bool canRedo() const { return history_.canRedo(); }
  // Whether the result has been declared.
  bool isOver() const { return result_ != nullptr; }
  const GameHistory& history() const { return history_; }

  // The level in force.
  Level level() const { return level_; }
  // Replaces the game by `game` (read whole and checked by readGameText)
  // as if its turns had been played here, at the level in force; the
  // computer moves at once when it is its turn.
  void loadGame(const PlayedGame& game);
  // Reads `text` (a game as a player pastes it in) and loads it; a text that
  // is no game is refused in a message box that says why, and the game goes
  // on as it was. Returns whether it was loaded.
  bool loadGameText(std::string_view text);

  const GameRecord& record() const { return rec_; }
  // Every turn taken since the game began.
  const PlayedGame& playedGame() const { return played_; }

 private:
  // The step that Take Back of `command`, about to run, would undo; kept
  // once the command has been taken.
  UndoStep stepBefore(PlayerCommand command) const;
  void keepStep(const UndoStep& step);
  void restore(const UndoStep& step);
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
  const char* result_ = nullptr;  // the English of the result shown, if any
  GameHistory history_;
  bool redoing_ = false;
  TurnAccount account_;
  GameView& view_;
};

// nullopt when `word` names no command.
std::optional<PlayerCommand> playerCommandFromWord(std::string_view word);
// The word that names `command`: a square's name for a cell.
std::string commandWord(const PlayerCommand& command);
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
// Whether `word`, a command word, can do anything now: false for Take Back
// and Redo while there is nothing to take back or redo, and for Hint once
// the game is over.
bool isCommandAvailable(const OthelloGame& game, std::string_view word);

// Steps 1 and 2 of a redraw: rec.hint marks each empty square on which the
// human has a legal move, or nothing while rec.hintsOff is 1.
void computeHints(GameRecord& rec);

}  // namespace morvo
