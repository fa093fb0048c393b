#pragma once

#include <vector>

#include "game_record.h"
#include "player_command.h"

namespace morvo {

// What Take Back undoes of one command: the whole record and the result
// label as they stood before it, and the command itself, which Redo runs
// again.
struct UndoStep {
  GameRecord before;
  const char* resultBefore;  // the result's English text; nullptr for none
  PlayerCommand command;
};

// The commands that Take Back can undo, latest last, and those it undid,
// which Redo runs again, latest undone last.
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

 private:
  std::vector<UndoStep> done_;
  std::vector<PlayerCommand> undone_;
};

}  // namespace morvo
