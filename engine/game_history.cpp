#include "game_history.h"

#include <algorithm>
#include <cassert>

namespace morvo {

void GameHistory::clear() {
  done_.clear();
  undone_.clear();
}

void GameHistory::recordDone(const UndoStep& step) {
  undone_.clear();
  recordRedone(step);
}

void GameHistory::recordRedone(const UndoStep& step) {
  done_.push_back(step);
  if (step.command.kind == PlayerCommand::Kind::NewGame) keepTwoGames();
}

// The New Game before the one just kept started the game that this one
// ends: what came before it goes.
void GameHistory::keepTwoGames() {
  const auto isNewGame = [](const UndoStep& step) {
    return step.command.kind == PlayerCommand::Kind::NewGame;
  };
  const auto previous = std::find_if(std::next(done_.rbegin()), done_.rend(), isNewGame);
  if (previous != done_.rend()) done_.erase(done_.begin(), previous.base());
}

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
