#pragma once

#include <vector>

#include "game_record.h"
#include "levels.h"
#include "played_game.h"
#include "player_command.h"

namespace morvo {

// What Take Back undoes of one command: the whole record and the result
// label as they stood before it, and the command itself with the level it
// ran at.
struct UndoStep {
  GameRecord before;
  const char* resultBefore;  // the result's English text; nullptr for none
  PlayerCommand command;
  Level level;
  PlayedGame playedBefore;
};

// The commands that Take Back can undo, latest last, and those it undid,
// which Redo runs again, latest undone last. It reaches back through the
// game in progress and the one before the last New Game: a New Game kept
// lets go of what came before the game it ends, so that the history of a
// long session stays as small as two games.
class GameHistory {
 public:
  void clear();
  // A command done anew: whatever was undone can no longer be redone.
  void recordDone(const UndoStep& step);
  // A command redone: what was undone before it can still be redone.
  void recordRedone(const UndoStep& step);

  bool canTakeBack() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  // Both need their can… to be true.
  UndoStep takeBack();
  PlayerCommand takeRedo();

  // The first command done ran on a new game's starting position.
  const std::vector<UndoStep>& done() const { return done_; }
  const std::vector<PlayerCommand>& undone() const { return undone_; }

 private:
  void keepTwoGames();

  std::vector<UndoStep> done_;
  std::vector<PlayerCommand> undone_;
};

}  // namespace morvo
