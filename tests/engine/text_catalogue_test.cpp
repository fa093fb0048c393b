// The texts the engine shows and speaks come from the installed catalogue,
// translated before their %d and %s are filled in; a translation whose
// directives differ from the English is not used.

#include "engine/text_catalogue.h"

#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/position_text.h"
#include "tests/support/board_fixtures.h"
#include "tests/support/recording_view.h"

namespace morvo {
namespace {

// Tests with a partly translated catalogue. The catalogue is shared by the whole process rather
// than owned by the game, so it is installed before each test starts its game and emptied
// afterwards.
class TranslatedGame : public testing::Test {
 protected:
  void SetUp() override {
    installTextCatalogue({
        {"Morvo: %d", "Morvo : %d"},
        {"You: %d", "Du: %s"},  // a directive changed: the English stays
        {"Expert", "Experte"},
        {"Level %s.", "Stufe %s."},
        {"You played %s.", "Du setzt %s."},
        {"%s, %s.", "%s; %s."},
        {"Click on New Game first...", "Erst Neues Spiel..."},
        {"d3, empty", "not a text of the game"},
    });
    // Starting fills in the score labels, so the catalogue has to be in place by now.
    game.start();
  }
  // Without this, the German texts would carry over into later tests that expect English.
  void TearDown() override { installTextCatalogue({}); }

  // Declared before the game, which is built with a reference to it: members are constructed in
  // this order and destroyed in reverse.
  test::RecordingView view;
  OthelloGame game{view};
};

TEST_F(TranslatedGame, LabelsAreTranslatedBeforeTheirCountsAreFilledIn) {
  EXPECT_EQ(view.labels[Label::ComputerScore], "Morvo : 2");
  EXPECT_EQ(view.labels[Label::HumanScore], "You: 2");
  game.applyLevel(Level::Expert);
  EXPECT_EQ(view.labels[Label::Level], "Experte");
}

TEST_F(TranslatedGame, SpokenWordsAndTheMessageAreTranslated) {
  game.applyLevel(Level::Expert);
  // Two lookups meet here: the level's name is translated on its own, then put into the translated
  // sentence.
  EXPECT_EQ(view.announcements.back(), "Stufe Experte.");
  const int square = test::square("d3");
  game.onCellClicked(squareRow(square), squareCol(square));
  EXPECT_EQ(view.announcements.back().substr(0, 13), "Du setzt d3. ");
  // From 2 discs each, d3 turns one, making 4 to 1; any reply Morvo has then turns exactly one, so
  // the scores are 3 and 3 whichever it picks. Both label texts are filled in first and then
  // joined by the translated "%s; %s.".
  EXPECT_NE(view.announcements.back().find("Morvo : 3; You: 3."), std::string::npos)
      << view.announcements.back();
  game.onSwapSides();
  EXPECT_EQ(view.messages.back(), "Erst Neues Spiel...");
  EXPECT_EQ(view.announcements.back(), "Erst Neues Spiel...");
}

// Sentences that end in a full-width stop are joined without a space; the
// others, as in Korean, with one.
TEST(TextCatalogue, SentencesAreJoinedAsTheirLanguageJoinsThem) {
  struct Case {
    const char* humanMove;
    const char* computerMove;
    const char* scores;
    const char* spoken;  // d3, and Morvo's reply c5 turning d5
  };
  const Case cases[] = {
      {"%s に打ちました。", "Morvo は %s に打ち、%s を裏返しました。", "%s、%s。",
       "d3 に打ちました。Morvo は c5 に打ち、d5 を裏返しました。Morvo: 3、You: 3。"},
      {"你下在 %s！", "Morvo 下在 %s，翻转了 %s？", "%s，%s。",
       "你下在 d3！Morvo 下在 c5，翻转了 d5？Morvo: 3，You: 3。"},
      {"%s에 두었습니다.", "Morvo가 %s에 두고 %s을(를) 뒤집었습니다.", "%s, %s.",
       "d3에 두었습니다. Morvo가 c5에 두고 d5을(를) 뒤집었습니다. Morvo: 3, You: 3."},
  };
  for (const Case& c : cases) {
    // The score labels have no entry here, so "Morvo: 3" and "You: 3" stay English inside the
    // translated sentence.
    installTextCatalogue({{"You played %s.", c.humanMove},
                          {"Morvo played %s, turning %s.", c.computerMove},
                          {"%s, %s.", c.scores}});
    // A new game for each case makes d3 the opening move again.
    test::RecordingView view;
    OthelloGame game(view);
    game.start();
    const int square = test::square("d3");
    game.onCellClicked(squareRow(square), squareCol(square));
    EXPECT_EQ(view.announcements.back(), c.spoken);
  }
  installTextCatalogue({});
}

TEST(TextCatalogue, ALongTranslationOfAScoreLabelKeepsItsCount) {
  std::string longName;
  for (int i = 0; i < 60; ++i) longName += "\xe3\x83\xa2";  // 60 times U+30E2, 180 bytes
  // The count stands after the long name in one label and before it in the other, so a text cut
  // short would lose the count in the first and the end of the name in the second.
  installTextCatalogue({{"Morvo: %d", longName + ": %d"}, {"You: %d", "%d " + longName}});
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  EXPECT_EQ(view.labels[Label::ComputerScore], longName + ": 2");
  EXPECT_EQ(view.labels[Label::HumanScore], "2 " + longName);
  installTextCatalogue({});
}

// Relies on the tests before it having emptied the catalogue, as it installs none itself.
TEST(TextCatalogue, WithoutOneEveryTextIsTheEnglish) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  game.applyLevel(Level::Expert);
  EXPECT_EQ(view.labels[Label::ComputerScore], "Morvo: 2");
  EXPECT_EQ(view.labels[Label::Level], "Expert");
  EXPECT_EQ(view.announcements.back(), "Level Expert.");
  EXPECT_EQ(translated("Pass"), "Pass");
}

}  // namespace
}  // namespace morvo
