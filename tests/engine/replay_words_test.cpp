#include "engine/replay_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/position_text.h"
#include "tests/support/recording_view.h"

namespace morvo {
namespace {

// The first square marked as the human's legal move, else Pass.
std::string firstHintOrPass(const test::RecordingView& view) {
  const std::size_t hint = view.cells.find('+');
  if (hint == std::string::npos) return "pass";
  return squareName(squareIndex(static_cast<int>(hint) / 8 + 1, static_cast<int>(hint) % 8 + 1));
}

using Words = std::vector<std::string>;

// A game of moves, levels, refusals, new games, take backs and redos,
// replayed from the words kept, shows what the game showed and has the same
// commands to take back and redo, back through every new game.
TEST(ReplayWords, TheKeptWordsBringAFreshStartBackToTheGame) {
  test::RecordingView view;
  OthelloGame game{view};
  game.start();
  std::vector<std::string> kept;
  const auto play = [&](const std::string& word) {
    ASSERT_TRUE(runCommandWord(game, word)) << word;
    keepForReplay(kept, word);
  };
  const Words script = {
      "expert", "", "",     "",     "", "", "new", "undo", "redo", "master",      "", "", "",
      "swap",   "", "undo", "undo", "", "", "new", "",     "",     "grandmaster", "", "", "undo",
      "undo"};
  for (const std::string& word : script) play(word.empty() ? firstHintOrPass(view) : word);

  test::RecordingView replayedView;
  OthelloGame replayed{replayedView};
  replayed.start();
  for (const std::string& word : kept) ASSERT_TRUE(runCommandWord(replayed, word)) << word;
  EXPECT_EQ(replayedView.cells, view.cells);
  EXPECT_EQ(replayedView.labels, view.labels);
  EXPECT_EQ(replayed.level(), game.level());
  EXPECT_EQ(replayed.canRedo(), game.canRedo());
  while (game.canTakeBack()) {
    ASSERT_TRUE(replayed.canTakeBack());
    game.onTakeBack();
    replayed.onTakeBack();
    ASSERT_EQ(replayedView.cells, view.cells);
    ASSERT_EQ(replayedView.announcements.back(), view.announcements.back());
  }
  EXPECT_FALSE(replayed.canTakeBack());
}

}  // namespace
}  // namespace morvo
