#include "game_history.h"

#include <cassert>

namespace morvo {

void GameHistory::clear() {
  done_.clear();
  undone_.clear();
}

void GameHistory::recordDone(const UndoStep& step) {
  undone_.clear();
  done_.push_back(step);
}

void GameHistory::recordRedone(const UndoStep& step) { done_.push_back(step); }

UndoStep GameHistory::takeBack() {
  assert(canTakeBack());
  UndoStep step = done_.back();
  done_.pop_back();
  undone_.push_back(step.command);
  return step;
}

PlayerCommand GameHistory::takeRedo() {
  assert(canRedo());
  const PlayerCommand command = undone_.back();
  undone_.pop_back();
  return command;
}

}  // namespace morvo
