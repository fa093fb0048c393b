// Take Back and Redo in the Game menu: enabled only when they can act,
// chosen from the menu or by their keys, and what they did shown and told.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <string>

#include "engine/position_text.h"
#include "res/resource.h"
#include "tests/support/board_fixtures.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// Gives each test a fresh dialog whose window is active. The member is constructed before the
// constructor's body runs, so window() can already be called there. The wait matters because
// press() and told() go through the focus widget, which is null while no window of the application
// is active.
class TakeBackWindow : public testing::Test {
 protected:
  TakeBackWindow() { EXPECT_TRUE(QTest::qWaitForWindowActive(window())); }

  QWidget* window() { return shown.dialog().window(); }
  QAction* action(const char* name) { return window()->findChild<QAction*>(name); }
  bool enabled(const char* name) { return action(name)->isEnabled(); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Sent to the focused control rather than to the window, the path a real key press takes, so a
    // control that swallowed the shortcut would be noticed.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Reads the accessible description of the focused control, where the outcome of a command is put
  // for a screen reader.
  QString told() {
    return QAccessible::queryAccessibleInterface(QApplication::focusWidget())
        ->text(QAccessible::Description);
  }

  ShownDialog shown;
};

TEST_F(TakeBackWindow, TheItemsAreEnabledOnlyWhenTheyCanAct) {
  EXPECT_FALSE(enabled("ID_GAME_TAKEBACK"));
  EXPECT_FALSE(enabled("ID_GAME_REDO"));
  shown.tap(3, 4);
  EXPECT_TRUE(enabled("ID_GAME_TAKEBACK"));
  EXPECT_FALSE(enabled("ID_GAME_REDO"));
  action("ID_GAME_TAKEBACK")->trigger();
  // One tap holds the human's move and the computer's reply, and one Take Back undoes both, so
  // nothing is left to take back.
  EXPECT_FALSE(enabled("ID_GAME_TAKEBACK"));
  EXPECT_TRUE(enabled("ID_GAME_REDO"));
  action("ID_LEVEL_EXPERT")->trigger();
  EXPECT_TRUE(enabled("ID_GAME_REDO")) << "a level is a setting, not a command to undo";
  action("ID_GAME_REDO")->trigger();
  EXPECT_TRUE(enabled("ID_GAME_TAKEBACK"));
  EXPECT_FALSE(enabled("ID_GAME_REDO"));
  action("ID_GAME_NEWGAME")->trigger();
  EXPECT_TRUE(enabled("ID_GAME_TAKEBACK")) << "New Game can be taken back";
}

TEST_F(TakeBackWindow, TheKeysTakeBackAndRedo) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } redoKeys[] = {{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                  {Qt::Key_Y, Qt::ControlModifier}};
  const std::string start = boardText(shown.record());
  shown.tap(3, 4);
  const std::string played = boardText(shown.record());
  // Each pass begins and ends at the played position, since Redo restores what Ctrl+Z removed;
  // both key pairs are thus tried from the same state.
  for (const auto& redo : redoKeys) {
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boardText(shown.record()), start);
    EXPECT_EQ(shown.cell(3, 4)->picture().toImage(), bitmapImage(IDB_HINT));
    EXPECT_EQ(shown.label(IDC_COMPUTER_SCORE)->text(), "Morvo: 2");
    // The letter is the column and the digit the row, so the tap at row 3, column 4 is told as d3.
    EXPECT_EQ(told(), "You took back d3. Morvo: 2, You: 2.");
    press(redo.key, redo.modifiers);
    EXPECT_EQ(boardText(shown.record()), played);
    EXPECT_EQ(shown.cell(3, 4)->picture().toImage(), bitmapImage(IDB_DARK));
  }
}

// Told apart from the game's own refusal: the item is not chosen at all.
TEST_F(TakeBackWindow, ADisabledItemsKeysChooseNothing) {
  int chosen = 0;
  for (const char* name : {"ID_GAME_TAKEBACK", "ID_GAME_REDO"}) {
    // Both items feed one counter. QAction emits triggered only while it is enabled, so the count
    // shows whether the key reached an item that could act.
    QObject::connect(action(name), &QAction::triggered, [&chosen] { ++chosen; });
  }
  press(Qt::Key_Z, Qt::ControlModifier);
  press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(boardText(shown.record()), kStartBoard);
  shown.tap(3, 4);
  press(Qt::Key_Z, Qt::ControlModifier);
  // The first press took back the only turn and disabled the item, so this one adds nothing and
  // the count stays at 1.
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(chosen, 1) << "only while there was a move to take back";
}

}  // namespace
}  // namespace morvo::test
