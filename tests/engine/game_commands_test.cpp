#include <gtest/gtest.h>

#include "engine/position_text.h"
#include "engine/texts.h"
#include "tests/support/board_fixtures.h"
#include "tests/support/random_games.h"

namespace morvo {
namespace {

constexpr const char* kStartCells =
    "-------------------+------+OX------XO+------+-------------------";

class GameCommands : public testing::Test {
 protected:
  GameCommands() { game.start(); }

  std::string label(Label which) { return view.labels[which]; }
  void tap(const char* name) {
    const int square = test::square(name);
    game.onCellClicked(squareRow(square), squareCol(square));
  }

  test::RecordingView view;
  OthelloGame game{view};
};

TEST_F(GameCommands, StartUpShowsTheStartingGameAtAmateur) {
  EXPECT_EQ(view.cells, kStartCells);
  EXPECT_EQ(label(Label::ComputerScore), "Morvo: 2");
  EXPECT_EQ(label(Label::HumanScore), "You: 2");
  EXPECT_EQ(view.labels.count(Label::Result), 0u) << "start-up leaves the result label alone";
  EXPECT_EQ(label(Label::Level), "Amateur");
  EXPECT_EQ(game.record().gates.midgameLastMove, levelGates(Level::Amateur).midgameLastMove);
}

TEST_F(GameCommands, ALegalTapPlaysAndTheComputerAnswers) {
  tap("d3");
  const GameRecord& rec = game.record();
  EXPECT_EQ(rec.moveNumber, 2);
  EXPECT_EQ(rec.computerDiscs + rec.humanDiscs, 6);
  ASSERT_EQ(view.humanMovesShown.size(), 1u);
  EXPECT_EQ(view.humanMovesShown[0],
            "-------------------X-------XX------XO---------------------------");
  EXPECT_EQ(label(Label::ComputerScore), "Morvo: " + std::to_string(rec.computerDiscs));
  EXPECT_EQ(label(Label::HumanScore), "You: " + std::to_string(rec.humanDiscs));
  EXPECT_NE(view.cells.find('+'), std::string::npos) << "hints are back after the reply";
}

TEST_F(GameCommands, IllegalAndOccupiedTapsAreIgnored) {
  const int redraws = view.redraws;
  for (const char* name : {"c3", "e4", "a1"}) tap(name);
  EXPECT_EQ(view.redraws, redraws);
  EXPECT_EQ(game.record().moveNumber, 0);
  EXPECT_EQ(boardText(game.record()), test::kStartBoard);
}

TEST_F(GameCommands, PassDoesNothingWhileTheHumanCanMove) {
  const GameRecord before = game.record();
  game.onPass();
  EXPECT_EQ(boardText(game.record()), boardText(before));
  EXPECT_EQ(game.record().moveNumber, 0);
  EXPECT_EQ(view.redraws, 1);
}

TEST_F(GameCommands, SwapSidesLetsTheComputerOpen) {
  game.onSwapSides();
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(game.record().moveNumber, 1);
  EXPECT_EQ(game.record().computerDiscs, 4);
  EXPECT_EQ(view.labels.count(Label::Result), 0u);
  EXPECT_EQ(view.redraws, 3) << "the mirrored centre, then the computer's move";
}

TEST_F(GameCommands, SwapSidesAfterTheFirstMoveIsRefused) {
  tap("d3");
  const std::string cells = view.cells;
  const std::string board = boardText(game.record());
  game.onSwapSides();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], "Click on New Game first...");
  EXPECT_EQ(view.cells, cells);
  EXPECT_EQ(boardText(game.record()), board);
}

TEST_F(GameCommands, NewGameRestartsAndKeepsTheLevel) {
  game.onLevelGrandMaster();
  EXPECT_EQ(label(Label::Level), "Grand Master");
  game.onLevelAmateur();
  tap("d3");
  game.onLevelMaster();
  game.onNewGame();
  EXPECT_EQ(view.cells, kStartCells);
  EXPECT_EQ(label(Label::Result), kBlankResult);
  EXPECT_EQ(label(Label::ComputerScore), "Morvo: 2");
  EXPECT_EQ(label(Label::Level), "Master");
  EXPECT_EQ(game.record().gates.ply8LastMove, levelGates(Level::Master).ply8LastMove);
  game.onSwapSides();
  EXPECT_TRUE(view.messages.empty()) << "a new game may be opened by the computer";
  EXPECT_EQ(label(Label::Result), kBlankResult);
}

}  // namespace
}  // namespace morvo
