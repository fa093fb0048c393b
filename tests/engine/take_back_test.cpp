// Take Back and Redo through the game's commands.

#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "engine/game_text.h"
#include "engine/position_text.h"
#include "engine/spoken_texts.h"
#include "engine/text_catalogue.h"
#include "engine/texts.h"
#include "tests/support/random_games.h"

namespace morvo {
namespace {

// Cells run row by row from a1. The first dot is at index 19, which is row 3, column 4: d3.
constexpr const char* kStartCells =
    "-------------------+------+OX------XO+------+-------------------";

class TakeBack : public testing::Test {
 protected:
  TakeBack() { game.start(); }

  // True means the word was understood, not that the command acted: refused squares and passes go
  // through here too.
  void run(const char* word) { ASSERT_TRUE(runCommandWord(game, word)) << word; }
  // Start-up announces nothing, so a command must have run before this is called.
  std::string said() const { return view.announcements.back(); }
  // What the window shows, with the game's whole state that the search reads.
  std::string shown() const {
    // Joined into one string so that a single comparison covers board, labels, weights and
    // counters. Announcements are left out, because returning to an earlier state is told in
    // different words.
    const GameRecord& rec = game.record();
    std::string text = view.cells + boardText(rec);
    for (const auto& [label, value] : view.labels) text += '|' + value;
    for (int value : rec.weight) text += ' ' + std::to_string(value);
    for (int value : {rec.moveNumber, rec.computerDiscs, rec.humanDiscs, rec.computerPassed,
                      rec.humanMustPass, rec.gates.midgameLastMove}) {
      text += ' ' + std::to_string(value);
    }
    return text;
  }
  // Plays seeded moves until the human has to pass, with the game not over.
  void playUntilTheHumanMustPass() {
    for (unsigned seed = 1; seed < 200; ++seed) {
      run("new");
      test::RandomHuman human(seed);
      // The condition does the playing. The pass flag is read first, so the loop stops before the
      // human's pass is played.
      while (game.record().humanMustPass == 0 && human.playOne(game, view)) {
      }
      // A game can also stop because it is over; the next seed is tried then.
      if (game.record().humanMustPass == 1 && view.labels[Label::Result] == kBlankResult) return;
    }
    FAIL() << "no seeded game with a pass of the human";
  }

  test::RecordingView view;
  OthelloGame game{view};
};

TEST_F(TakeBack, ReturnsToBeforeTheHumansMoveAndRedoPlaysItAgain) {
  const std::string start = shown();
  run("d3");
  const std::string afterMove = shown();
  const std::string moveSaid = said();
  // One move by the human and one reply, which a single undo takes back together.
  ASSERT_EQ(game.record().moveNumber, 2);
  run("undo");
  EXPECT_EQ(view.cells, kStartCells) << "the human is to move, with the dots";
  EXPECT_EQ(shown(), start);
  EXPECT_EQ(said(), "You took back d3. Morvo: 2, You: 2.");
  EXPECT_FALSE(game.canTakeBack());
  EXPECT_TRUE(game.canRedo());
  run("redo");
  EXPECT_EQ(shown(), afterMove);
  EXPECT_EQ(said(), moveSaid);
  EXPECT_TRUE(game.canTakeBack());
  EXPECT_FALSE(game.canRedo());
}

TEST_F(TakeBack, StepsBackOneHumanActionAtATimeAndRedoesInOrder) {
  // Entry n is the state after n human moves, with the start at 0.
  std::vector<std::string> states = {shown()};
  for (int move = 0; move < 4; ++move) {
    const std::size_t hint = view.cells.find('+');
    ASSERT_NE(hint, std::string::npos);
    const int at = static_cast<int>(hint);
    game.onCellClicked(at / 8 + 1, at % 8 + 1);
    states.push_back(shown());
  }
  // The index is unsigned, so it is compared before it is lowered: with five states the body sees
  // 3, 2, 1, 0 and ends without wrapping.
  for (std::size_t back = states.size() - 1; back-- > 0;) {
    run("undo");
    EXPECT_EQ(shown(), states[back]) << back;
  }
  EXPECT_FALSE(game.canTakeBack());
  for (std::size_t ahead = 1; ahead < states.size(); ++ahead) {
    run("redo");
    EXPECT_EQ(shown(), states[ahead]) << ahead;
  }
  EXPECT_FALSE(game.canRedo());
}

TEST_F(TakeBack, NothingToTakeBackOrRedoChangesNothing) {
  const std::string start = shown();
  const struct {
    const char* word;
    const char* sentence;
  } cases[] = {{"undo", "There is nothing to take back."}, {"redo", "There is nothing to redo."}};
  for (const auto& c : cases) {
    run(c.word);
    EXPECT_EQ(said(), c.sentence);
    // Compared after each word, so the refusal may change only what is said.
    EXPECT_EQ(shown(), start);
  }
}

// A refused tap, Pass or Swap sides is no command to take back; a command
// done anew after a take back leaves nothing to redo.
TEST_F(TakeBack, OnlyCommandsThatActAreTakenBack) {
  for (const char* refused : {"c3", "a1", "pass"}) run(refused);
  EXPECT_FALSE(game.canTakeBack());
  run("d3");
  run("swap");
  // Only the refused swap sends a message; the refused squares and pass before it did not.
  ASSERT_EQ(view.messages.size(), 1u);
  run("undo");
  EXPECT_EQ(view.cells, kStartCells);
  EXPECT_FALSE(game.canTakeBack()) << "the refused swap was not kept";
  // The undone d3 could be redone until this new move.
  run("c4");
  EXPECT_FALSE(game.canRedo());
}

// Redo works out the reply again at the current level and does not bring back the old one. The
// result must therefore match a fresh game set to Master before its first move.
TEST_F(TakeBack, TheLevelStaysAndRedoAnswersAtIt) {
  run("d3");
  run("master");
  run("undo");
  EXPECT_EQ(view.labels[Label::Level], "Master");
  EXPECT_EQ(game.record().gates.ply8LastMove, levelGates(Level::Master).ply8LastMove);
  for (const char* move : {"redo", "c4", "c3"}) run(move);

  test::RecordingView freshView;
  OthelloGame fresh{freshView};
  fresh.start();
  for (const char* word : {"master", "d3", "c4", "c3"}) ASSERT_TRUE(runCommandWord(fresh, word));
  EXPECT_EQ(view.cells, freshView.cells);
  EXPECT_EQ(view.labels, freshView.labels);
}

TEST_F(TakeBack, NewGameAndSwapSidesAreTakenBackWhole) {
  // The seed is fixed, so the same game is finished on each run.
  test::playRandomGame(game, view, 7, [](const OthelloGame&) {});
  const std::string finished = shown();
  const std::string result = view.labels[Label::Result];
  ASSERT_NE(result, kBlankResult);
  run("new");
  run("swap");
  // Morvo's opening is the only move so far, and it goes when the swap is taken back.
  ASSERT_EQ(game.record().moveNumber, 1);
  run("undo");
  EXPECT_EQ(said(), "You took back Swap sides. Morvo: 2, You: 2.");
  EXPECT_EQ(view.cells, kStartCells);
  run("undo");
  EXPECT_EQ(shown(), finished);
  EXPECT_EQ(view.labels[Label::Result], result);
  // The opening words, with the space after them, are 24 characters long. The scores that follow
  // depend on the game played.
  EXPECT_EQ(said().substr(0, 24), "You took back New Game. ");
  EXPECT_TRUE(said().ends_with(' ' + result + '.')) << said();

  run("undo");  // the game's last move: the game is on again
  EXPECT_EQ(view.labels[Label::Result], kBlankResult);
  EXPECT_EQ(said().find(result), std::string::npos) << said();
  run("redo");
  EXPECT_EQ(shown(), finished);
}

// Take Back reaches back through the game before the last New Game, and no
// further; a New Game of a game with no move is not one to take back.
TEST_F(TakeBack, NewGameLetsGoOfTheGameBeforeTheOneItEnds) {
  run("d3");
  run("new");
  // No move has been made since the last New Game, so this one adds nothing to take back.
  run("new");
  run("undo");
  EXPECT_EQ(game.record().moveNumber, 2) << "the second New Game was not kept";
  // Redoes the New Game that was taken back, so c4 opens the second game.
  run("redo");
  run("c4");
  const std::string second = shown();
  // Ending the second game drops the first. Two undos then lead to its end and to its start, where
  // the history stops.
  run("new");
  run("undo");
  EXPECT_EQ(shown(), second);
  run("undo");
  EXPECT_EQ(view.cells, kStartCells);
  EXPECT_FALSE(game.canTakeBack()) << "the first game is gone";
}

TEST_F(TakeBack, APassIsTakenBackToTheHumanWhoMustPass) {
  playUntilTheHumanMustPass();
  // Taken while the human still has to pass, so it includes that flag.
  const std::string beforePass = shown();
  run("pass");
  run("undo");
  EXPECT_EQ(shown(), beforePass);
  EXPECT_TRUE(said().starts_with("You took back your pass. ")) << said();
  EXPECT_TRUE(said().ends_with(" You have no move: press Pass.")) << said();
}

// The game's own written form follows Take Back and Redo, and a game loaded
// starts afresh: nothing before it is taken back.
TEST_F(TakeBack, TheWrittenGameFollowsAndALoadedGameStartsAfresh) {
  run("d3");
  const std::string afterFirst = gameText(game.playedGame());
  const std::size_t hint = view.cells.find('+');
  ASSERT_NE(hint, std::string::npos);
  // Turns the cell index into a word: 26 gives column 'a' + 2 and row '1' + 3, which is c4.
  run(std::string{static_cast<char>('a' + hint % 8), static_cast<char>('1' + hint / 8)}.c_str());
  const std::string afterSecond = gameText(game.playedGame());
  ASSERT_NE(afterSecond, afterFirst);
  run("undo");
  EXPECT_EQ(gameText(game.playedGame()), afterFirst);
  run("redo");
  EXPECT_EQ(gameText(game.playedGame()), afterSecond);

  const GameTextRead read = readGameText("f5d6c3");
  // Stops the test on a text that cannot be read, before the optional game is used below.
  ASSERT_TRUE(read.game) << read.error;
  game.loadGame(*read.game);
  EXPECT_FALSE(game.canTakeBack());
  EXPECT_FALSE(game.canRedo());
  // Loading also clears the earlier moves, so undo finds nothing although the loaded game has
  // moves of its own.
  run("undo");
  EXPECT_EQ(said(), translated(kSpokenNothingToTakeBack));
}

}  // namespace
}  // namespace morvo
