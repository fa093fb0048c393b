// The menu bar: its popups and items, and every command reaching the game.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "engine/levels.h"
#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// Drives a shown dialog's menu bar by key presses and triggered actions, then reads the outcome
// from the menus, the labels and the game record. Each test builds its own ShownDialog, so no game
// or level passes from one to the next. Commands are looked up by object name, while titles are
// taken by their place in the bar, Level being at index 1. One test pins the order, texts, command
// numbers and starting states of the items, and the tests that go by position rest on that order.
QMenuBar* menuBarOf(ShownDialog& shown) { return shown.dialog().window()->findChild<QMenuBar*>(); }

// The name must equal the action's object name to the letter: findChild gives null otherwise, and
// the callers use the result at once.
QAction* commandAction(ShownDialog& shown, const char* name) {
  return shown.dialog().window()->findChild<QAction*>(name);
}

// F10 opens the first menu; from there the arrow keys go on.
TEST(Menu, ReachedFromTheKeyboard) {
  ShownDialog shown;
  QMenuBar* bar = menuBarOf(shown);
  ASSERT_NE(bar, nullptr);
  QWidget* window = shown.dialog().window();
  QAction* game = bar->actions().first();
  QTest::keyClick(window, Qt::Key_F10);
  EXPECT_EQ(bar->activeAction(), game);
  EXPECT_TRUE(game->menu()->isVisible());
  QTest::keyClick(game->menu(), Qt::Key_Escape);
  QTest::keyClick(game->menu(), Qt::Key_Escape);
  // The second half has to start from a closed menu, so that its F10 opens the first one afresh.
  EXPECT_FALSE(game->menu()->isVisible());

  QTest::keyClick(window, Qt::Key_F10);
  // The key goes to the open popup, not to the bar. An item without a submenu has nothing to open
  // on Right, so the popup hands the key on and the bar moves to the next title.
  QTest::keyClick(game->menu(), Qt::Key_Right);
  EXPECT_EQ(bar->activeAction(), bar->actions().at(1)) << "the arrow keys go on to the next";
  EXPECT_TRUE(bar->actions().at(1)->menu()->isVisible());
  QTest::keyClick(bar->actions().at(1)->menu(), Qt::Key_Escape);
}

// Alt with a title's first letter opens its menu, and an item's first letter
// in the open menu chooses it.
TEST(Menu, TitlesAndItemsHaveTheirFirstLettersAsMnemonics) {
  ShownDialog shown;
  QMenuBar* bar = menuBarOf(shown);
  ASSERT_NE(bar, nullptr);
  QTest::keyClick(shown.dialog().window(), Qt::Key_L, Qt::AltModifier);
  QAction* level = bar->actions().at(1);
  ASSERT_EQ(bar->activeAction(), level);
  ASSERT_TRUE(level->menu()->isVisible());
  // An open menu takes the bare letter, without Alt. The level at start is Amateur, so the label
  // can read Expert only if this key chose the item.
  QTest::keyClick(level->menu(), Qt::Key_E);
  EXPECT_FALSE(level->menu()->isVisible());
  EXPECT_EQ(shown.label(IDC_LEVEL)->text(), "Expert");
}

TEST(Menu, ThreePopupsWithTheirItemsInOrder) {
  ShownDialog shown;
  QMenuBar* bar = menuBarOf(shown);
  ASSERT_NE(bar, nullptr);
  // The defaults describe the common item, one that is enabled and cannot be checked. The values
  // are given by position, so a disabled item such as Take Back must spell out checkable as well
  // to reach enabled.
  struct Item {
    const char* text;
    int command;
    bool checkable = false;
    bool enabled = true;
  };
  struct Popup {
    const char* title;
    std::vector<Item> items;
  };
  const std::vector<Popup> expected = {
      {"Game",
       {{"New Game", ID_GAME_NEWGAME},
        {"Swap sides", ID_GAME_SWAPSIDES},
        {"Take Back", ID_GAME_TAKEBACK, false, false},
        {"Redo", ID_GAME_REDO, false, false},
        {"Hint", ID_GAME_HINT},
        {"Review Game", ID_GAME_REVIEW, false, false},
        {"Copy Game", ID_GAME_COPY},
        {"Paste Game", ID_GAME_PASTE},
        {"Show Last Move", ID_GAME_SHOWLASTMOVE, true}}},
      {"Level",
       {{"Amateur", ID_LEVEL_AMATEUR, true},
        {"Expert", ID_LEVEL_EXPERT, true},
        {"Master", ID_LEVEL_MASTER, true},
        {"Grand Master", ID_LEVEL_GRANDMASTER, true}}},
      {"Info", {{"About", ID_INFO_ABOUT}}},
  };
  const QList<QAction*> popups = bar->actions();
  // The sizes are asserted, here and for each popup's items, because the loops index both lists
  // with one counter and would run past the end of a shorter one.
  ASSERT_EQ(popups.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t p = 0; p < expected.size(); ++p) {
    EXPECT_EQ(popups[p]->iconText(), expected[p].title) << "the text without its mnemonic";
    const QList<QAction*> items = popups[p]->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[p].items.size()));
    for (std::size_t i = 0; i < expected[p].items.size(); ++i) {
      EXPECT_EQ(items[i]->iconText(), expected[p].items[i].text);
      EXPECT_EQ(items[i]->data().toInt(), expected[p].items[i].command);
      EXPECT_EQ(items[i]->isCheckable(), expected[p].items[i].checkable)
          << "the levels and the setting";
      EXPECT_EQ(items[i]->isEnabled(), expected[p].items[i].enabled) << "nothing to undo yet";
      // A separator is an action too and would be counted in the size above.
      EXPECT_FALSE(items[i]->isSeparator());
    }
  }
}

TEST(Menu, NewGameStartsAgainAndBlanksTheResult) {
  ShownDialog shown;
  // The level is moved off the starting Amateur first, so that Expert at the end shows that a new
  // game keeps it.
  commandAction(shown, "ID_LEVEL_EXPERT")->trigger();
  shown.tap(3, 4);
  // Two moves are counted after one tap: the player's and the computer's reply, which is already
  // made when tap returns.
  ASSERT_EQ(shown.record().moveNumber, 2);
  commandAction(shown, "ID_GAME_NEWGAME")->trigger();
  EXPECT_EQ(shown.record().moveNumber, 0);
  EXPECT_EQ(shown.record().humanDiscs, 2);
  // The blank result is fifteen spaces, not an empty string.
  EXPECT_EQ(shown.label(IDC_RESULT)->text(), QString(15, QLatin1Char(' ')));
  EXPECT_EQ(shown.label(IDC_COMPUTER_SCORE)->text(), "Morvo: 2");
  EXPECT_EQ(shown.label(IDC_LEVEL)->text(), "Expert");
  // The cell tapped above shows the hint picture again, so the board is redrawn and not just the
  // record reset.
  EXPECT_EQ(shown.cell(3, 4)->picture().toImage(), bitmapImage(IDB_HINT));
}

TEST(Menu, SwapSidesLetsTheComputerOpen) {
  ShownDialog shown;
  commandAction(shown, "ID_GAME_SWAPSIDES")->trigger();
  EXPECT_EQ(shown.record().moveNumber, 1);
  // From two discs each, the opening move places one and turns one: 2 + 1 + 1 = 4 for the computer
  // and 2 - 1 = 1 for the player.
  EXPECT_EQ(shown.record().computerDiscs, 4);
  EXPECT_EQ(shown.record().humanDiscs, 1);
  EXPECT_EQ(shown.label(IDC_COMPUTER_SCORE)->text(), "Morvo: 4");
}

TEST(Menu, EachLevelCommandSetsItsLevel) {
  struct Case {
    const char* action;
    Level level;
    const char* label;
  };
  // Amateur comes last because it is the level at start: tried first, it would pass even if its
  // command did nothing.
  const Case cases[] = {
      {"ID_LEVEL_EXPERT", Level::Expert, "Expert"},
      {"ID_LEVEL_MASTER", Level::Master, "Master"},
      {"ID_LEVEL_GRANDMASTER", Level::GrandMaster, "Grand Master"},
      {"ID_LEVEL_AMATEUR", Level::Amateur, "Amateur"},
  };
  ShownDialog shown;
  for (const Case& c : cases) {
    commandAction(shown, c.action)->trigger();
    EXPECT_EQ(shown.label(IDC_LEVEL)->text(), c.label);
    // The label alone could change without the game following, so the gates in the record are
    // compared with those of the level too.
    EXPECT_TRUE(shown.record().gates == levelGates(c.level)) << c.action;
  }
}

// The Level menu checks the level in force, one at a time, as desktop
// programs mark a choice; a new game keeps the level and its mark.
TEST(Menu, TheLevelInForceIsChecked) {
  const char* const levels[] = {"ID_LEVEL_AMATEUR", "ID_LEVEL_EXPERT", "ID_LEVEL_MASTER",
                                "ID_LEVEL_GRANDMASTER"};
  ShownDialog shown;
  // Gathers every checked level instead of the first, so a mark left behind on the former level
  // shows up as a second name.
  const auto checked = [&] {
    std::vector<std::string> names;
    for (const char* name : levels) {
      if (commandAction(shown, name)->isChecked()) names.emplace_back(name);
    }
    return names;
  };
  EXPECT_EQ(checked(), std::vector<std::string>{"ID_LEVEL_AMATEUR"}) << "at start-up";
  for (const char* name : {"ID_LEVEL_MASTER", "ID_LEVEL_EXPERT", "ID_LEVEL_GRANDMASTER"}) {
    commandAction(shown, name)->trigger();
    EXPECT_EQ(checked(), std::vector<std::string>{name});
  }
  commandAction(shown, "ID_GAME_NEWGAME")->trigger();
  EXPECT_EQ(checked(), std::vector<std::string>{"ID_LEVEL_GRANDMASTER"});

  // A screen reader finds the mark on the menu's items.
  QAccessibleInterface* levelMenu =
      QAccessible::queryAccessibleInterface(menuBarOf(shown)->actions().at(1)->menu());
  ASSERT_NE(levelMenu, nullptr);
  // The count guards the calls to child(i) below.
  ASSERT_EQ(levelMenu->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(levelMenu->child(i)->state().checkable);
    // Index 3 is Grand Master, the last level chosen above and kept through New Game.
    EXPECT_EQ(levelMenu->child(i)->state().checked, i == 3)
        << levelMenu->child(i)->text(QAccessible::Name).toStdString();
  }
}

TEST(Menu, AboutOpensTheAboutBox) {
  ShownDialog shown;
  QString caption;
  const bool opened = handleModal([&] { commandAction(shown, "ID_INFO_ABOUT")->trigger(); },
                                  [&](QWidget* box) {
                                    // The caption is copied while the box is still open, and
                                    // compared only after it has closed.
                                    caption = box->windowTitle();
                                    box->close();
                                  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(caption, "Dialog");
}

}  // namespace
}  // namespace morvo::test
