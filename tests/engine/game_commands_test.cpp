/*
 * Drives a game by the commands a player has, such as taps, pass, swapping sides, a new game and
 * the choice of a level, and looks at the record and at what reached a recording view. A game is
 * started before its first command, as start draws the first board and sets the level. The later
 * tests run two games side by side and compare what their views recorded, or compare the check for
 * a command word with the attempt to run it.
 */
#include <gtest/gtest.h>

#include "engine/position_text.h"
#include "engine/texts.h"
#include "tests/support/board_fixtures.h"
#include "tests/support/random_games.h"

namespace morvo {
namespace {

// The 64 cells row by row from a1. "+" marks the human's legal moves: index 19 is d3, 26 is c4, 37
// is f5 and 44 is e6.
constexpr const char* kStartCells =
    "-------------------+------+OX------XO+------+-------------------";

class GameCommands : public testing::Test {
 protected:
  GameCommands() { game.start(); }

  // Reading with [] adds an empty entry for a label that was not set, so tests for an unset label
  // use count instead.
  std::string label(Label which) { return view.labels[which]; }
  void tap(const char* name) {
    const int square = test::square(name);
    game.onCellClicked(squareRow(square), squareCol(square));
  }

  // Declared before the game that refers to it, so it is built first and destroyed last.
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
  // The human's move and the computer's reply both count: two moves, and 4 + 2 = 6 discs on the
  // board.
  EXPECT_EQ(rec.moveNumber, 2);
  EXPECT_EQ(rec.computerDiscs + rec.humanDiscs, 6);
  ASSERT_EQ(view.humanMovesShown.size(), 1u);
  // The picture between the two moves: d3 placed, d4 turned, and no "+" while the computer is to
  // move.
  EXPECT_EQ(view.humanMovesShown[0],
            "-------------------X-------XX------XO---------------------------");
  EXPECT_EQ(label(Label::ComputerScore), "Morvo: " + std::to_string(rec.computerDiscs));
  EXPECT_EQ(label(Label::HumanScore), "You: " + std::to_string(rec.humanDiscs));
  EXPECT_NE(view.cells.find('+'), std::string::npos) << "hints are back after the reply";
}

TEST_F(GameCommands, IllegalAndOccupiedTapsAreIgnored) {
  const int redraws = view.redraws;
  // Three ways to be illegal: from c3 the run over d4 and e5 ends on the empty f6, e4 is occupied,
  // and a1 has no disc next to it.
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
  // The one redraw is that of the start.
  EXPECT_EQ(view.redraws, 1);
}

TEST_F(GameCommands, SwapSidesLetsTheComputerOpen) {
  game.onSwapSides();
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(game.record().moveNumber, 1);
  // The computer's 2 discs, the one it places and the one it turns.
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
  game.applyLevel(Level::GrandMaster);
  EXPECT_EQ(label(Label::Level), "Grand Master");
  game.applyLevel(Level::Amateur);
  tap("d3");
  game.applyLevel(Level::Master);
  game.onNewGame();
  EXPECT_EQ(view.cells, kStartCells);
  // New Game writes a blank result, whereas start-up does not set that label at all.
  EXPECT_EQ(label(Label::Result), kBlankResult);
  EXPECT_EQ(label(Label::ComputerScore), "Morvo: 2");
  EXPECT_EQ(label(Label::Level), "Master");
  // The level has to survive in the record's search limits too, not just in the label.
  EXPECT_EQ(game.record().gates.ply8LastMove, levelGates(Level::Master).ply8LastMove);
  game.onSwapSides();
  EXPECT_TRUE(view.messages.empty()) << "a new game may be opened by the computer";
  EXPECT_EQ(label(Label::Result), kBlankResult);
}

// What the replay words rely on when they let go of the games before the
// last New Game but one: after New Game, a game plays on as from a fresh
// start at that level.
TEST(NewGameHistory, AGameAfterNewGamePlaysAsAfterAFreshStartAtItsLevel) {
  test::RecordingView playedView;
  OthelloGame played{playedView};
  played.start();
  played.applyLevel(Level::GrandMaster);
  test::playRandomGame(played, playedView, 4, [](const OthelloGame&) {});
  played.applyLevel(Level::Expert);
  played.onNewGame();

  test::RecordingView freshView;
  OthelloGame fresh{freshView};
  fresh.start();
  fresh.applyLevel(Level::Expert);
  // The fresh game goes through New Game as well; otherwise its result label would be unset and
  // the labels could not be equal.
  fresh.onNewGame();
  EXPECT_EQ(playedView.labels, freshView.labels);
  std::vector<std::string> playedBoards;
  std::vector<std::string> freshBoards;
  test::playRandomGame(played, playedView, 9,
                       [&](const OthelloGame&) { playedBoards.push_back(playedView.cells); });
  test::playRandomGame(fresh, freshView, 9,
                       [&](const OthelloGame&) { freshBoards.push_back(freshView.cells); });
  // Compares the boards noted at each callback, so games that part on the way and end alike still
  // fail.
  EXPECT_EQ(playedBoards, freshBoards);
  EXPECT_EQ(playedView.labels, freshView.labels);
}

// The words the commands are named by, and words that name none.
TEST(PlayerCommandWords, ExactlyTheWordsThatRunAreCommands) {
  const char* words[] = {"d3", "D3", "a1",  "h8",   "pass",  "new",    "swap", "i1",  "a9",
                         "a0", "d",  "d33", "Pass", "level", "expert", "",     " d3", "new "};
  // This asks for agreement between the check and the run, on a new game for each word. It does
  // not say which words are commands; the two lines after the loop settle that for one word of
  // each kind.
  for (const char* word : words) {
    test::RecordingView view;
    OthelloGame game{view};
    game.start();
    EXPECT_EQ(isPlayerCommand(word), runPlayerCommand(game, word)) << word;
  }
  EXPECT_TRUE(isPlayerCommand("swap"));
  EXPECT_FALSE(isPlayerCommand("expert")) << "a level is not a player's command";
}

// The front ends' one door takes the player's commands and the levels'
// keywords, and runs a keyword as choosing that level does.
TEST(CommandWords, ALevelsKeywordChoosesItsLevel) {
  // Player's words and level keywords, mixed with near misses that differ in a capital, a blank or
  // a missing letter.
  const char* words[] = {"d3",     "pass",   "new",         "swap",  "amateur",
                         "expert", "master", "Expert",      "level", "grand master",
                         "",       "about",  "grandmaster", "d9",    "expert "};
  for (const char* word : words) {
    test::RecordingView view;
    OthelloGame game{view};
    game.start();
    EXPECT_EQ(isCommandWord(word), runCommandWord(game, word)) << word;
  }
  for (Level level : kAllLevels) {
    test::RecordingView byWord;
    OthelloGame worded{byWord};
    worded.start();
    test::RecordingView byValue;
    OthelloGame valued{byValue};
    valued.start();
    ASSERT_TRUE(runCommandWord(worded, levelKeyword(level)));
    valued.applyLevel(level);
    // Checked against the level itself, because two games that both ignored the choice would still
    // have equal labels and announcements.
    EXPECT_EQ(worded.level(), level);
    EXPECT_EQ(byWord.labels, byValue.labels) << levelKeyword(level);
    EXPECT_EQ(byWord.announcements, byValue.announcements) << levelKeyword(level);
  }
}

}  // namespace
}  // namespace morvo
