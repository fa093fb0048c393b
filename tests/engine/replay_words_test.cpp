#include "engine/replay_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/position_text.h"
#include "tests/support/recording_view.h"

namespace morvo {
namespace {

// The words kept after running `played` one by one on a started game.
std::vector<std::string> keptAfter(const std::vector<std::string>& played) {
  test::RecordingView view;
  OthelloGame game{view};
  game.start();
  std::vector<std::string> kept;
  for (const std::string& word : played) {
    EXPECT_TRUE(runCommandWord(game, word)) << word;
    keepForReplay(kept, word, game);
  }
  return kept;
}

using Words = std::vector<std::string>;

TEST(ReplayWords, NewGameKeepsOnlyTheLevelInForceAndALevelReplacesTheOneJustBefore) {
  const struct {
    Words played;
    Words kept;
  } cases[] = {
      {{"d3", "expert", "c3", "pass"}, {"d3", "expert", "c3", "pass"}},
      {{"master", "d3", "new"}, {"master", "new"}},
      {{"d3", "new"}, {"amateur", "new"}},
      {{"expert", "grandmaster", "d3", "new"}, {"grandmaster", "new"}},
      {{"expert", "d3", "new", "master", "c4"}, {"expert", "new", "master", "c4"}},
      {{"new", "swap", "new"}, {"amateur", "new"}},
      {{"expert", "master", "amateur", "d3", "grandmaster"}, {"amateur", "d3", "grandmaster"}},
  };
  for (const auto& c : cases) EXPECT_EQ(keptAfter(c.played), c.kept) << c.played.size();
}

// The first square marked as the human's legal move, else Pass.
std::string firstHintOrPass(const test::RecordingView& view) {
  const std::size_t hint = view.cells.find('+');
  if (hint == std::string::npos) return "pass";
  return squareName(squareIndex(static_cast<int>(hint) / 8 + 1, static_cast<int>(hint) % 8 + 1));
}

// A game of moves, levels, refusals and new games, replayed from the words
// kept, shows what the game showed.
TEST(ReplayWords, TheKeptWordsBringAFreshStartBackToTheGame) {
  test::RecordingView view;
  OthelloGame game{view};
  game.start();
  std::vector<std::string> kept;
  const auto play = [&](const std::string& word) {
    ASSERT_TRUE(runCommandWord(game, word)) << word;
    keepForReplay(kept, word, game);
  };
  const Words script = {"expert", "", "", "", "",    "", "new", "master",      "", "", "",
                        "swap",   "", "", "", "new", "", "",    "grandmaster", "", ""};
  for (const std::string& word : script) play(word.empty() ? firstHintOrPass(view) : word);

  test::RecordingView replayedView;
  OthelloGame replayed{replayedView};
  replayed.start();
  for (const std::string& word : kept) ASSERT_TRUE(runCommandWord(replayed, word)) << word;
  EXPECT_EQ(replayedView.cells, view.cells);
  EXPECT_EQ(replayedView.labels, view.labels);
  EXPECT_EQ(replayed.level(), game.level());
  EXPECT_LT(kept.size(), script.size());
}

}  // namespace
}  // namespace morvo
