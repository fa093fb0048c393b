#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/game.h"

namespace morvo::test {

// A view that remembers what it was last told to show.
class RecordingView : public GameView {
 public:
  void setLabelText(Label label, const std::string& text) override { labels[label] = text; }
  void showBoard(const GameRecord& rec) override;
  void showMessage(const std::string& text) override { messages.push_back(text); }

  std::map<Label, std::string> labels;
  std::string cells;  // as the session prints them: X, O, '+' hint, '-' empty
  int redraws = 0;
  // The board after each human move, as the computer then searches it.
  std::vector<std::string> humanMovesShown;
  std::vector<std::string> messages;
};

// A human who taps a uniformly chosen legal square, or Pass when it must.
class RandomHuman {
 public:
  explicit RandomHuman(unsigned seed) : random_(seed) {}
  // Plays one command; false once `view` shows the result.
  bool playOne(OthelloGame& game, const RecordingView& view);

 private:
  std::mt19937 random_;
};

// Plays a whole game through the game's commands, until `view` shows the
// result, calling `afterCommand` after each one. Returns the commands played.
int playRandomGame(OthelloGame& game, const RecordingView& view, unsigned seed,
                   const std::function<void(const OthelloGame&)>& afterCommand);

// The positions the computer searched after the human's moves in seeded
// random games at `level` (every second game opened by the computer).
std::vector<std::string> computerPositions(Level level, unsigned seed, int games);

}  // namespace morvo::test
