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

// The words for the game after running `played` one by one on a started
// game.
Words replayWordsAfter(const Words& played) {
  test::RecordingView view;
  OthelloGame game{view};
  game.start();
  for (const std::string& word : played) EXPECT_TRUE(runCommandWord(game, word)) << word;
  return replayWords(game);
}

// Only what can still be taken back or redone is kept, each command at its
// level, the level in force last.
TEST(ReplayWords, KeepTheCommandsTheGameCanTakeBackOrRedo) {
  const struct {
    Words played;
    Words kept;
  } cases[] = {
      {{"d3", "expert"}, {"d3", "expert"}},
      {{"master", "d3", "new"}, {"master", "d3", "new"}},
      {{"expert", "grandmaster", "d3", "amateur"}, {"grandmaster", "d3", "amateur"}},
      {{"c3", "pass", "d3", "a1"}, {"d3"}},
      {{"d3", "new", "new"}, {"d3", "new"}},
      {{"new", "swap", "new"}, {"swap", "new"}},
      {{"d3", "undo"}, {"d3", "undo"}},
      {{"d3", "undo", "redo"}, {"d3"}},
      {{"d3", "undo", "c4"}, {"c4"}},
      {{"d3", "expert", "new", "undo"}, {"d3", "new", "undo", "expert"}},
      {{"d3", "new", "c4", "new", "f5"}, {"c4", "new", "f5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(replayWordsAfter(c.played), c.kept) << c.played.size();
}

// A game of moves, levels, refusals, new games, take backs and redos,
// replayed from the words kept, shows what the game showed and has the same
// commands to take back and redo.
TEST(ReplayWords, TheKeptWordsBringAFreshStartBackToTheGame) {
  test::RecordingView view;
  OthelloGame game{view};
  game.start();
  const auto play = [&](const std::string& word) {
    ASSERT_TRUE(runCommandWord(game, word)) << word;
  };
  const Words script = {
      "expert", "", "",     "",     "", "", "new", "undo", "redo", "master",      "", "", "",
      "swap",   "", "undo", "undo", "", "", "new", "",     "",     "grandmaster", "", "", "undo",
      "undo"};
  for (const std::string& word : script) play(word.empty() ? firstHintOrPass(view) : word);
  const Words kept = replayWords(game);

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
  EXPECT_LT(kept.size(), script.size()) << "the first game is let go";
}

}  // namespace
}  // namespace morvo
