#include "engine/game_text_load.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_text.h"
#include "engine/text_catalogue.h"
#include "tests/support/recording_view.h"

namespace morvo {
namespace {

// A game two moves in, with the view's record of it.
struct PlayedTwoMoves : ::testing::Test {
  void SetUp() override {
    game.start();
    game.onCellClicked(3, 4);
  }
  void TearDown() override { installTextCatalogue({}); }

  test::RecordingView view;
  OthelloGame game{view};
};

// Whatever is wrong with the text, the game stays as it was, nothing is
// redrawn or said, and the message names the fault as the reader words it.
TEST_F(PlayedTwoMoves, ABadTextLeavesTheGameAndSaysWhy) {
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {"f5d6c3d3c4f4c7", "move 7, c7: not a legal move for dark"},
      {std::string(65, '-') + " X", "a board of 65 squares, not 64"},
      {std::string(27, '-') + "XX------XX" + std::string(27, '-') + " X", "a side has no discs"},
      {std::string(1 << 20, 'f'), "more than the 16384 a game is read from"},
      {std::string("f5\0d6", 5), "not a square"},
      {"", "no moves and no position"},
  };
  const PlayedGame before = game.playedGame();
  const int redraws = view.redraws;
  const std::size_t said = view.announcements.size();
  for (const auto& c : cases) {
    const std::optional<std::string> refusal = loadGameText(game, c.text);
    ASSERT_TRUE(refusal.has_value()) << c.fault;
    EXPECT_TRUE(refusal->starts_with("This game cannot be loaded: ")) << *refusal;
    EXPECT_NE(refusal->find(c.fault), std::string::npos) << *refusal;
    EXPECT_EQ(game.playedGame(), before) << c.fault;
  }
  EXPECT_EQ(view.redraws, redraws);
  EXPECT_EQ(view.announcements.size(), said);
  EXPECT_TRUE(game.canTakeBack()) << "the history stays too";
}

TEST_F(PlayedTwoMoves, TheMessageIsInThePlayersLanguage) {
  installTextCatalogue({{"This game cannot be loaded: %s", "Nicht ladbar: %s"}});
  EXPECT_EQ(loadGameText(game, "a1"), "Nicht ladbar: " + readGameText("a1").error);
}

TEST_F(PlayedTwoMoves, AGoodTextIsPlayedOnFrom) {
  EXPECT_EQ(loadGameText(game, "F5, d6"), std::nullopt);
  EXPECT_EQ(gameText(game.playedGame()), "f5d6");
  EXPECT_FALSE(game.canTakeBack()) << "a loaded game starts afresh";
}

}  // namespace
}  // namespace morvo
