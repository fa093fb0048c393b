#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/support/recording_view.h"

namespace morvo::test {

// A uniformly chosen legal square of the human, or Pass when it has none.
PlayerCommand randomHumanCommand(const OthelloGame& game, std::mt19937& random);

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
