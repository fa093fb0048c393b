/*
 * Plays whole games for tests with random legal commands for the human. Moves are worked out on a
 * copy of the game's record, so choosing one leaves the game alone. RandomHuman keeps one
 * generator for a whole game, and the view's result label decides when to stop.
 */
#include "random_games.h"

#include "engine/position_text.h"
#include "engine/texts.h"

namespace morvo::test {

namespace {

// The human's legal moves now: the hints of a fresh redraw.
std::vector<int> humanMoves(const OthelloGame& game) {
  GameRecord rec = game.record();
  rec.hintsOff = 0;
  computeHints(rec);
  std::vector<int> moves;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (rec.hint[hintIndex(row, col)] == 1) moves.push_back(squareIndex(row, col));
    }
  }
  return moves;
}

bool resultShown(const RecordingView& view) {
  const auto result = view.labels.find(Label::Result);
  if (result == view.labels.end()) return false;
  // The label may exist with some other text, so only these three count as a finished game.
  return result->second == kComputerWins || result->second == kHumanWins || result->second == kTie;
}

}  // namespace

PlayerCommand randomHumanCommand(const OthelloGame& game, std::mt19937& random) {
  const std::vector<int> moves = humanMoves(game);
  // Has to come first: with no moves, size() - 1 below would wrap round to a huge index.
  if (moves.empty()) return {PlayerCommand::Kind::Pass};
  return {PlayerCommand::Kind::Cell,
          moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)]};
}

bool RandomHuman::playOne(OthelloGame& game, const RecordingView& view) {
  if (resultShown(view)) return false;
  runPlayerCommand(game, randomHumanCommand(game, random_));
  return true;
}

int playRandomGame(OthelloGame& game, const RecordingView& view, unsigned seed,
                   const std::function<void(const OthelloGame&)>& afterCommand) {
  RandomHuman human(seed);
  int commands = 0;
  while (human.playOne(game, view)) {
    ++commands;
    afterCommand(game);
  }
  return commands;
}

std::vector<std::string> computerPositions(Level level, unsigned seed, int games) {
  std::vector<std::string> positions;
  for (int g = 0; g < games; ++g) {
    RecordingView view;
    OthelloGame game(view);
    game.start();
    game.applyLevel(level);
    if (g % 2 == 1) game.onSwapSides();
    // Game g gets seed + g: seed 10 with 3 games uses 10, 11 and 12, the computer opening the
    // second.
    playRandomGame(game, view, seed + static_cast<unsigned>(g), [](const OthelloGame&) {});
    positions.insert(positions.end(), view.humanMovesShown.begin(), view.humanMovesShown.end());
  }
  return positions;
}

}  // namespace morvo::test
