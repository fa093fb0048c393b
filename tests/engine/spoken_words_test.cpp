// The words a screen reader speaks: each cell's name, and the sentence that
// tells what a command did, as the game says them after its commands.

#include "engine/spoken_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/position_text.h"
#include "tests/support/board_fixtures.h"
#include "tests/support/random_games.h"

namespace morvo {
namespace {

TEST(SpokenCellName, NamesTheSquareAndWhatTheCellShows) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  struct Case {
    const char* square;
    const char* name;
  };
  // All six are read from the untouched starting board: two legal squares, a disc of each colour
  // and two empty squares that are not legal.
  const Case cases[] = {
      {"d3", "d3, empty, you can play here"},
      {"d4", "d4, light disc"},
      {"e4", "e4, dark disc"},
      {"a1", "a1, empty"},
      {"h8", "h8, empty"},
      {"f5", "f5, empty, you can play here"},
  };
  for (const Case& c : cases) {
    const int square = test::square(c.square);
    EXPECT_EQ(spokenCellName(snapshotOf(game.record()), squareRow(square), squareCol(square)),
              c.name);
  }
}

// Named as the cell is drawn: with the dots switched off, a legal square is
// plain "empty".
TEST(SpokenCellName, FollowsTheHintFlagsShown) {
  GameRecord rec = test::recordWithBoard(test::kStartBoard);
  // Set before the hints are computed, so that the computation sees the dots switched off.
  rec.hintsOff = 1;
  computeHints(rec);
  // Row 3, column 4 is d3, a legal first move that would otherwise be named as playable.
  EXPECT_EQ(spokenCellName(snapshotOf(rec), 3, 4), "d3, empty");
}

// An account of `opening` with both scores at 3.
TurnAccount account(TurnAccount::Opening opening, std::string subject = {}) {
  TurnAccount a;
  a.opening = opening;
  a.subject = std::move(subject);
  // Every account carries the scores, even for a refusal or a level change, so the cases also show
  // which sentences leave them out.
  a.computerScore = "Morvo: 3";
  a.humanScore = "You: 3";
  return a;
}

TEST(SpokenTurn, EachAccountInItsWords) {
  using Opening = TurnAccount::Opening;
  struct Case {
    TurnAccount account;
    const char* sentence;
  };
  // These accounts need only an opening and perhaps a subject. Replies, passes and results are
  // added below by filling in further fields.
  std::vector<Case> cases = {
      {account(Opening::HumanMove, "d3"), "You played d3. Morvo: 3, You: 3."},
      {account(Opening::NewGame), "New game. Morvo: 3, You: 3."},
      {account(Opening::Level, "Grand Master"), "Level Grand Master."},
      {account(Opening::SquareRefused, "a1"), "a1: you cannot play there."},
      {account(Opening::PassRefused), "You cannot pass now: you have a move."},
      {account(Opening::HumanMoveTakenBack, "d3"), "You took back d3. Morvo: 3, You: 3."},
      {account(Opening::HumanPassTakenBack), "You took back your pass. Morvo: 3, You: 3."},
      {account(Opening::NewGameTakenBack), "You took back New Game. Morvo: 3, You: 3."},
      {account(Opening::SwapSidesTakenBack), "You took back Swap sides. Morvo: 3, You: 3."},
      {account(Opening::NothingToTakeBack), "There is nothing to take back."},
      {account(Opening::NothingToRedo), "There is nothing to redo."},
  };
  // A reply is a square and the discs it turned; the sentence tells it between the human's move
  // and the scores.
  TurnAccount replied = account(Opening::HumanMove, "d3");
  replied.computerMove = test::square("c5");
  replied.computerFlips = {test::square("d5")};
  cases.push_back({replied, "You played d3. Morvo played c5, turning d5. Morvo: 3, You: 3."});
  TurnAccount turnedMany = replied;
  // Three squares that are not in reading order, so the sentence must keep the order of the list.
  turnedMany.computerFlips = {test::square("e3"), test::square("c4"), test::square("d5")};
  cases.push_back(
      {turnedMany, "You played d3. Morvo played c5, turning e3, c4, d5. Morvo: 3, You: 3."});
  TurnAccount opened = account(Opening::ComputerOpens);
  opened.computerMove = test::square("e6");
  opened.computerFlips = {test::square("e5")};
  // The call to pass comes after the scores, at the very end of the sentence.
  opened.humanMustPass = true;
  cases.push_back({opened,
                   "Morvo plays first. Morvo played e6, turning e5. Morvo: 3, You: 3. You have "
                   "no move: press Pass."});
  TurnAccount passedBack = account(Opening::HumanPass);
  passedBack.computerPassed = true;
  cases.push_back({passedBack, "You passed. Morvo passed. Morvo: 3, You: 3."});
  TurnAccount ended = account(Opening::HumanMove, "h8");
  ended.result = "Its a tie";
  // Both the result and the forced pass are set: the result is spoken and the pass is left out,
  // since a finished game asks for no move.
  ended.humanMustPass = true;
  cases.push_back({ended, "You played h8. Morvo: 3, You: 3. Its a tie."});
  TurnAccount refused = account(Opening::ComputerOpens);
  // A message replaces the whole sentence, opening and scores included.
  refused.message = "Click on New Game first...";
  cases.push_back({refused, "Click on New Game first..."});
  for (const Case& c : cases) EXPECT_EQ(spokenTurn(c.account), c.sentence);
}

// The notice is the part of the sentence a player must not miss.
TEST(NoticeOfTurn, IsTheRefusalOrThePass) {
  using Opening = TurnAccount::Opening;
  struct Case {
    TurnAccount account;
    const char* notice;
  };
  // Ordinary moves, new games and level changes give an empty notice; a refusal gives its full
  // sentence.
  std::vector<Case> cases = {
      {account(Opening::HumanMove, "d3"), ""},
      {account(Opening::NewGame), ""},
      {account(Opening::Level, "Expert"), ""},
      {account(Opening::SquareRefused, "c3"), "c3: you cannot play there."},
      {account(Opening::PassRefused), "You cannot pass now: you have a move."},
  };
  TurnAccount passed = account(Opening::HumanMove, "d3");
  passed.computerPassed = true;
  cases.push_back({passed, "Morvo passed."});
  TurnAccount mustPass = account(Opening::HumanMove, "d3");
  mustPass.computerMove = test::square("c5");
  mustPass.humanMustPass = true;
  cases.push_back({mustPass, "You have no move: press Pass."});
  // The copy still has the forced pass set, so this shows that the result silences it.
  TurnAccount ended = mustPass;
  ended.result = "You win";
  cases.push_back({ended, ""});
  TurnAccount refusedSwap = account(Opening::ComputerOpens);
  // This refusal is spoken as a sentence but gives no notice, unlike a refused square or pass.
  refusedSwap.message = "Click on New Game first...";
  cases.push_back({refusedSwap, ""});
  for (const Case& c : cases) EXPECT_EQ(noticeOfTurn(c.account), c.notice) << spokenTurn(c.account);
}

class SpokenCommands : public testing::Test {
 protected:
  // Runs after both members are built. The view is declared before the game because the game is
  // constructed with a reference to it.
  SpokenCommands() { game.start(); }

  // What the command said; fails unless it said exactly one thing.
  std::string said(const std::function<void()>& command) {
    // Counted before the command, so that a silent command and one that speaks twice both fail.
    const std::size_t before = view.announcements.size();
    command();
    EXPECT_EQ(view.announcements.size(), before + 1);
    // The expectation above does not stop the test, so an empty list must be handled before
    // reading its last entry.
    return view.announcements.empty() ? std::string() : view.announcements.back();
  }
  void tap(const char* name) {
    const int square = test::square(name);
    game.onCellClicked(squareRow(square), squareCol(square));
  }
  // The squares where a light disc stands that held `was` before, in
  // reading order, joined as spoken.
  static std::string newLightDiscs(const std::string& before, const std::string& after, char was) {
    std::string squares;
    for (int i = 0; i < 64; ++i) {
      // A cell that was light on both boards is left out, even if it was dark for a while in
      // between.
      if (after[i] == kLightChar && before[i] == was) {
        if (!squares.empty()) squares += ", ";
        squares += squareName(squareIndex(i / 8 + 1, i % 8 + 1));
      }
    }
    return squares.empty() ? "none" : squares;
  }
  // How Morvo's reply is spoken, from the boards before and after it.
  static std::string spokenReply(const std::string& before, const std::string& after) {
    // Builds the expected words from the boards alone, so the test need not know which reply the
    // search chooses.
    return "Morvo played " + newLightDiscs(before, after, kEmptyChar) + ", turning " +
           newLightDiscs(before, after, kDarkChar) + ".";
  }

  test::RecordingView view;
  OthelloGame game{view};
};

TEST_F(SpokenCommands, StartUpSaysNothing) { EXPECT_TRUE(view.announcements.empty()); }

TEST_F(SpokenCommands, EachCommandSaysWhatItDid) {
  EXPECT_EQ(said([&] { game.applyLevel(Level::Expert); }), "Level Expert.");
  EXPECT_EQ(said([&] { tap("c3"); }), "c3: you cannot play there.");
  EXPECT_EQ(said([&] { tap("d4"); }), "d4: you cannot play there.");
  EXPECT_EQ(said([&] { game.onPass(); }), "You cannot pass now: you have a move.");

  // Taken after the refusals, which leave the board as it was, and before the human's move. The
  // comparison therefore spans that move and the reply to it.
  const std::string before = boardText(game.record());
  const std::string sentence = said([&] { tap("d3"); });
  EXPECT_EQ(sentence, "You played d3. " + spokenReply(before, boardText(game.record())) +
                          " Morvo: 3, You: 3.");

  // A move has been played by now, so the swap is refused until a new game starts.
  EXPECT_EQ(said([&] { game.onSwapSides(); }), "Click on New Game first...");
  EXPECT_EQ(said([&] { game.onNewGame(); }), "New game. Morvo: 2, You: 2.");
  // Swap sides turns the starting four over before Morvo opens.
  std::string swapped = boardText(game.record());
  // Works out the board Morvo opens on. Comparing with the unswapped board would take the
  // exchanged colours for discs turned by the opening.
  for (char& c : swapped) c = c == kDarkChar ? kLightChar : c == kLightChar ? kDarkChar : c;
  const std::string opening = said([&] { game.onSwapSides(); });
  // Two discs each, then one placed and one turned: 2 + 1 + 1 = 4 for Morvo and 2 - 1 = 1 for the
  // human.
  EXPECT_EQ(opening, "Morvo plays first. " + spokenReply(swapped, boardText(game.record())) +
                         " Morvo: 4, You: 1.");
}

// Whole games: the sentence after each command tells the player to pass
// exactly when the next command has to be Pass, says that Morvo passed
// exactly when it made no move in reply, and ends the game with the result.
TEST_F(SpokenCommands, WholeGamesTellPassesAndTheResult) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    game.onNewGame();
    // Even seeds let Morvo open. The swap must follow New Game directly, before a move is made.
    if (seed % 2 == 0) game.onSwapSides();
    test::RandomHuman human(seed);
    for (;;) {
      // The counts and the move number are read before the command, as the checks below look at
      // what it added.
      const std::size_t announced = view.announcements.size();
      const int movesBefore = game.record().moveNumber;
      const std::size_t noticesBefore = view.notices.size();
      // Once the result is shown nothing more is played, so the loop leaves before expecting
      // another announcement.
      if (!human.playOne(game, view)) break;
      ASSERT_EQ(view.announcements.size(), announced + 1) << "seed " << seed;
      const std::string& sentence = view.announcements.back();
      const std::string result = view.labels[Label::Result];
      // The result label may hold only spaces while the game is on, so a test for an empty string
      // would not do.
      const bool over = result.find_first_not_of(' ') != std::string::npos;
      // The need to pass is worked out again on a copy with the dots switched on, independently of
      // the flag the game keeps and without changing the game.
      GameRecord fresh = game.record();
      fresh.hintsOff = 0;
      computeHints(fresh);
      const bool mustPass = std::none_of(std::begin(fresh.hint), std::end(fresh.hint),
                                         [](int flag) { return flag == 1; });
      // A human move with a reply adds two, say 10 to 12. After a human pass the reply alone adds
      // one, 10 to 11. One added without a human pass means that Morvo did not move.
      const bool computerMoved =
          game.record().moveNumber - movesBefore == 2 ||
          (sentence.starts_with("You passed.") && game.record().moveNumber == movesBefore + 1);
      // A finished game may leave the human no move either, so the result has to be ruled out.
      EXPECT_EQ(sentence.ends_with("You have no move: press Pass."), mustPass && !over) << sentence;
      EXPECT_EQ(sentence.find("Morvo passed.") != std::string::npos, !computerMoved && !over)
          << sentence;
      EXPECT_EQ(sentence.find(" Morvo played ") != std::string::npos, computerMoved) << sentence;
      if (over) {
        EXPECT_TRUE(sentence.ends_with(" " + result + ".")) << sentence;
      }
      const bool noticed = view.notices.size() == noticesBefore + 1;
      // One notice at most is expected for each command, and only when somebody has to pass or has
      // passed.
      EXPECT_EQ(noticed, (mustPass && !over) || sentence.find("Morvo passed.") != std::string::npos)
          << sentence;
      if (noticed) {
        // The notice must be a part of the sentence, word for word.
        EXPECT_NE(sentence.find(view.notices.back()), std::string::npos) << sentence;
      }
    }
  }
}

}  // namespace
}  // namespace morvo
