// The game as a screen reader sees it, through Qt's accessibility
// interfaces (the ones the AT-SPI bridge exports): each cell a button named
// for its square and what it shows, the other controls by their texts, and
// what each command did told through the control in focus. That the bridge
// reports these changes needs a live accessibility bus: see
// screen_reader_check.py.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <string>

#include "engine/position_text.h"
#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) { return accessible(object)->text(QAccessible::Name); }
QString descriptionOf(QObject* object) {
  return accessible(object)->text(QAccessible::Description);
}

// What a cell shows, in the words of its name, read off its picture.
QString shownInWords(const PictureControl* cell) {
  const QImage picture = cell->picture().toImage();
  if (picture == bitmapImage(IDB_DARK)) return "dark disc";
  if (picture == bitmapImage(IDB_LIGHT)) return "light disc";
  if (picture == bitmapImage(IDB_HINT)) return "empty, you can play here";
  return "empty";
}

// Every cell is a button named for its square and the picture it shows.
void expectCellsNamedAsShown(const ShownDialog& shown) {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      PictureControl* cell = shown.cell(row, col);
      const QString square = QString::fromStdString(squareName(squareIndex(row, col)));
      EXPECT_EQ(nameOf(cell), square + ", " + shownInWords(cell));
      EXPECT_EQ(accessible(cell)->role(), QAccessible::Button) << square.toStdString();
    }
  }
}

TEST(Accessibility, CellsAreButtonsNamedForWhatTheyShow) {
  ShownDialog shown;
  EXPECT_EQ(nameOf(shown.cell(3, 4)), "d3, empty, you can play here");
  EXPECT_EQ(nameOf(shown.cell(4, 4)), "d4, light disc");
  EXPECT_EQ(nameOf(shown.cell(4, 5)), "e4, dark disc");
  EXPECT_EQ(nameOf(shown.cell(1, 1)), "a1, empty");
  expectCellsNamedAsShown(shown);
  for (const char* square : {"d3", "c5", "f6", "e3", "b4"}) {
    const int s = *squareFromName(square);
    shown.tap(squareRow(s), squareCol(s));
  }
  ASSERT_GT(shown.record().moveNumber, 2);
  expectCellsNamedAsShown(shown);
}

TEST(Accessibility, EveryCellCanBeFocusedAndPressed) {
  ShownDialog shown;
  QAccessibleInterface* d3 = accessible(shown.cell(3, 4));
  EXPECT_TRUE(d3->state().focusable);
  QAccessibleActionInterface* actions = d3->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(shown.record().moveNumber, 2) << "pressed as a tap plays it";
  EXPECT_EQ(nameOf(shown.cell(3, 4)), "d3, dark disc");
}

TEST(Accessibility, TheOtherControlsKeepTheirTexts) {
  ShownDialog shown;
  EXPECT_EQ(nameOf(shown.button(IDC_PASS)), "Pass");
  EXPECT_EQ(accessible(shown.button(IDC_PASS))->role(), QAccessible::Button);
  EXPECT_EQ(nameOf(shown.label(IDC_COMPUTER_SCORE)), "Morvo: 2");
  EXPECT_EQ(nameOf(shown.label(IDC_HUMAN_SCORE)), "You: 2");
  EXPECT_EQ(nameOf(shown.label(IDC_LEVEL)), "Amateur");
  int unnamed = 0;
  QAccessibleInterface* client = accessible(shown.client());
  for (int i = 0; i < client->childCount(); ++i) {
    if (client->child(i)->text(QAccessible::Name).isEmpty()) ++unnamed;
  }
  EXPECT_EQ(unnamed, 1) << "only the result label, blank at start-up";
}

// After a move played by keyboard the cell in focus tells what happened, in
// the sentence the page speaks.
TEST(Accessibility, TheFocusedCellTellsWhatTheMoveDid) {
  ShownDialog shown;
  ASSERT_TRUE(QTest::qWaitForWindowActive(shown.dialog().window()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
    QTest::keyClick(QApplication::focusWidget(), key);
  }
  PictureControl* d3 = shown.cell(3, 4);
  ASSERT_TRUE(d3->hasFocus());
  const std::string before = boardText(shown.record());
  QTest::keyClick(d3, Qt::Key_Return);
  const std::string after = boardText(shown.record());
  std::string reply;
  std::string turned;
  for (int i = 0; i < 64; ++i) {
    if (after[i] != kLightChar) continue;
    const std::string name = squareName(squareIndex(i / 8 + 1, i % 8 + 1));
    if (before[i] == kEmptyChar) reply = name;
    if (before[i] == kDarkChar) turned += (turned.empty() ? "" : ", ") + name;
  }
  EXPECT_EQ(descriptionOf(d3).toStdString(),
            "You played d3. Morvo played " + reply + ", turning " + turned + ". Morvo: 3, You: 3.");
}

// Each command's sentence is also shown as a notification, which Orca
// speaks as it appears; the one before goes, and none is there at start-up.
TEST(Accessibility, EachSentenceIsANotificationOfItsOwn) {
  ShownDialog shown;
  const auto notifications = [&shown] {
    return shown.client()->findChildren<QWidget*>(QStringLiteral("spokenNotification"));
  };
  EXPECT_TRUE(notifications().isEmpty());
  shown.tap(3, 3);
  shown.tap(3, 4);
  ASSERT_EQ(notifications().size(), 1);
  QWidget* notification = notifications().front();
  EXPECT_TRUE(notification->isVisible());
  EXPECT_EQ(accessible(notification)->role(), QAccessible::Notification);
  EXPECT_EQ(nameOf(notification), "You played d3. Morvo played c5, turning d5. Morvo: 3, You: 3.");
  EXPECT_TRUE(notification->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A menu command tells the control in focus, and the sentence moves off the
// control that told the one before.
TEST(Accessibility, TheSentenceGoesToTheControlInFocus) {
  ShownDialog shown;
  ASSERT_TRUE(QTest::qWaitForWindowActive(shown.dialog().window()));
  QPushButton* pass = shown.button(IDC_PASS);
  ASSERT_TRUE(pass->hasFocus());
  QTest::keyClick(pass, Qt::Key_Space);
  EXPECT_EQ(descriptionOf(pass), "You cannot pass now: you have a move.");
  QTest::keyClick(pass, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
  PictureControl* a1 = shown.cell(1, 1);
  EXPECT_TRUE(a1->hasFocus()) << "the focus is back from the menu";
  EXPECT_EQ(descriptionOf(a1), "Level Expert.");
  EXPECT_EQ(descriptionOf(pass), "");
}

// The sentence goes with the focus, so that coming back to the control later
// does not read an old sentence.
TEST(Accessibility, TheSentenceGoesWhenTheFocusLeaves) {
  ShownDialog shown;
  ASSERT_TRUE(QTest::qWaitForWindowActive(shown.dialog().window()));
  QPushButton* pass = shown.button(IDC_PASS);
  QTest::keyClick(pass, Qt::Key_Space);
  ASSERT_EQ(descriptionOf(pass), "You cannot pass now: you have a move.");
  QTest::keyClick(pass, Qt::Key_Tab);
  EXPECT_EQ(descriptionOf(pass), "");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_TRUE(pass->hasFocus());
  EXPECT_EQ(descriptionOf(pass), "");
}

}  // namespace
}  // namespace morvo::test
