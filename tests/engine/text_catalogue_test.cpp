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
    game.start();
  }
  void TearDown() override { installTextCatalogue({}); }

  test::RecordingView view;
  OthelloGame game{view};
};

TEST_F(TranslatedGame, LabelsAreTranslatedBeforeTheirCountsAreFilledIn) {
  EXPECT_EQ(view.labels[Label::ComputerScore], "Morvo : 2");
  EXPECT_EQ(view.labels[Label::HumanScore], "You: 2");
  game.onLevelExpert();
  EXPECT_EQ(view.labels[Label::Level], "Experte");
}

TEST_F(TranslatedGame, SpokenWordsAndTheMessageAreTranslated) {
  game.onLevelExpert();
  EXPECT_EQ(view.announcements.back(), "Stufe Experte.");
  const int square = test::square("d3");
  game.onCellClicked(squareRow(square), squareCol(square));
  EXPECT_EQ(view.announcements.back().substr(0, 13), "Du setzt d3. ");
  EXPECT_NE(view.announcements.back().find("Morvo : 3; You: 3."), std::string::npos)
      << view.announcements.back();
  game.onSwapSides();
  EXPECT_EQ(view.messages.back(), "Erst Neues Spiel...");
  EXPECT_EQ(view.announcements.back(), "Erst Neues Spiel...");
}

TEST(TextCatalogue, ALongTranslationOfAScoreLabelKeepsItsCount) {
  std::string longName;
  for (int i = 0; i < 60; ++i) longName += "\xe3\x83\xa2";  // 60 times U+30E2, 180 bytes
  installTextCatalogue({{"Morvo: %d", longName + ": %d"}, {"You: %d", "%d " + longName}});
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  EXPECT_EQ(view.labels[Label::ComputerScore], longName + ": 2");
  EXPECT_EQ(view.labels[Label::HumanScore], "2 " + longName);
  installTextCatalogue({});
}

TEST(TextCatalogue, WithoutOneEveryTextIsTheEnglish) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  game.onLevelExpert();
  EXPECT_EQ(view.labels[Label::ComputerScore], "Morvo: 2");
  EXPECT_EQ(view.labels[Label::Level], "Expert");
  EXPECT_EQ(view.announcements.back(), "Level Expert.");
  EXPECT_EQ(translated("Pass"), "Pass");
}

}  // namespace
}  // namespace morvo
