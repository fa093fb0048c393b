#include "replay_words.h"

#include "player_command_words.h"

namespace morvo {

// Each command kept is played again at its own level; then the commands
// taken back are played in the order Redo would play them, and taken back.
std::vector<std::string> replayWords(const OthelloGame& game) {
  std::vector<std::string> words;
  Level level = kStartLevel;
  const auto setLevel = [&](Level wanted) {
    if (wanted != level) words.emplace_back(levelKeyword(wanted));
    level = wanted;
  };
  for (const UndoStep& step : game.history().done()) {
    setLevel(step.level);
    words.push_back(commandWord(step.command));
  }
  const std::vector<PlayerCommand>& undone = game.history().undone();
  for (auto command = undone.rbegin(); command != undone.rend(); ++command) {
    words.push_back(commandWord(*command));
  }
  words.insert(words.end(), undone.size(), std::string(kTakeBackWord));
  setLevel(game.level());
  return words;
}

}  // namespace morvo
