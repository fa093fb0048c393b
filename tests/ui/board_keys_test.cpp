// The board by keyboard: Tab between the board and Pass, the arrow keys,
// Home and End from square to square, Enter or Space to play, and the focus
// frame that shows only while the board has the focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "engine/position_text.h"
#include "res/resource.h"
#include "ui/board_focus.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

class BoardKeys : public testing::Test {
 protected:
  BoardKeys() { EXPECT_TRUE(QTest::qWaitForWindowActive(shown.dialog().window())); }

  static QWidget* focus() { return QApplication::focusWidget(); }
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focus(), key, modifiers);
  }
  // The focused cell's square, or "" when no cell has the focus.
  std::string focusedSquare() const {
    for (int row = 1; row <= 8; ++row) {
      for (int col = 1; col <= 8; ++col) {
        if (shown.cell(row, col)->hasFocus()) return squareName(squareIndex(row, col));
      }
    }
    return "";
  }

  ShownDialog shown;
};

TEST_F(BoardKeys, TabGoesBetweenTheBoardAndPass) {
  QPushButton* pass = shown.button(IDC_PASS);
  EXPECT_EQ(focus(), pass) << "the window opens with Pass in focus, as before";
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedSquare(), "a1") << "the board is entered at a1 the first time";
  press(Qt::Key_Tab);
  EXPECT_EQ(focus(), pass);
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focusedSquare(), "a1");
  press(Qt::Key_Right);
  press(Qt::Key_Down);
  EXPECT_EQ(focusedSquare(), "b2");
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focus(), pass);
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedSquare(), "b2") << "and again at the square last in focus";
}

TEST(CellAfterKey, ArrowsStopAtTheEdgesHomeAndEndGoToTheRowsEnds) {
  struct Case {
    const char* from;
    Qt::Key key;
    const char* to;
  };
  const Case cases[] = {
      {"d3", Qt::Key_Left, "c3"},  {"d3", Qt::Key_Right, "e3"}, {"d3", Qt::Key_Up, "d2"},
      {"d3", Qt::Key_Down, "d4"},  {"a1", Qt::Key_Left, "a1"},  {"a1", Qt::Key_Up, "a1"},
      {"h8", Qt::Key_Right, "h8"}, {"h8", Qt::Key_Down, "h8"},  {"h1", Qt::Key_Right, "h1"},
      {"a8", Qt::Key_Down, "a8"},  {"d3", Qt::Key_Home, "a3"},  {"d3", Qt::Key_End, "h3"},
      {"a8", Qt::Key_End, "h8"},   {"h1", Qt::Key_Home, "a1"},
  };
  const auto index = [](const char* name) {
    const int square = *squareFromName(name);
    return 8 * (squareRow(square) - 1) + squareCol(square) - 1;
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellAfterKey(index(c.from), c.key), index(c.to)) << c.from << " " << c.key;
  }
  EXPECT_EQ(cellAfterKey(index("d3"), Qt::Key_A), -1);
  EXPECT_EQ(cellAfterKey(index("d3"), Qt::Key_Tab), -1);
}

TEST_F(BoardKeys, ArrowKeysHomeAndEndMoveTheFocusOnTheBoard) {
  press(Qt::Key_Tab);
  for (int i = 0; i < 9; ++i) press(Qt::Key_Right);
  EXPECT_EQ(focusedSquare(), "h1") << "the focus stops at the edge";
  press(Qt::Key_Down);
  press(Qt::Key_Down, Qt::KeypadModifier);
  press(Qt::Key_Home);
  EXPECT_EQ(focusedSquare(), "a3");
  press(Qt::Key_End);
  press(Qt::Key_Left);
  press(Qt::Key_Up);
  EXPECT_EQ(focusedSquare(), "g2");
}

// Enter and Space play the square in focus, as a tap on it does; on an
// illegal square they do nothing, as a tap does.
TEST_F(BoardKeys, EnterOrSpacePlaysTheFocusedSquareAsATapDoes) {
  ShownDialog tapped;
  tapped.tap(3, 4);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    ShownDialog keyed;
    ASSERT_TRUE(QTest::qWaitForWindowActive(keyed.dialog().window()));
    press(Qt::Key_Tab);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    EXPECT_EQ(keyed.record().moveNumber, 0) << "b1 is not a legal move";
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(boardText(keyed.record()), boardText(tapped.record())) << key;
    EXPECT_EQ(keyed.label(IDC_COMPUTER_SCORE)->text(), tapped.label(IDC_COMPUTER_SCORE)->text());
    EXPECT_EQ(keyed.cell(3, 4)->picture().toImage(), bitmapImage(IDB_DARK));
  }
}

// The cell in focus shows a frame over its bitmap while the board has the
// focus; the mouse never brings it, and every other pixel stays the bitmap's.
TEST_F(BoardKeys, TheFocusFrameShowsOnlyWhileTheBoardHasTheFocus) {
  const auto cellPixels = [&](int row, int col) {
    return shown.cell(row, col)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage hint = bitmapImage(IDB_HINT).convertToFormat(QImage::Format_RGB32);
  const QImage empty = bitmapImage(IDB_EMPTY).convertToFormat(QImage::Format_RGB32);
  const QImage dpr1 = cellPixels(1, 1);
  if (dpr1.devicePixelRatio() != 1.0) GTEST_SKIP() << "compared at device pixel ratio 1";
  EXPECT_EQ(cellPixels(3, 4), hint);

  press(Qt::Key_Tab);
  EXPECT_NE(cellPixels(1, 1), empty) << "a1 in focus shows the frame";
  EXPECT_EQ(cellPixels(1, 1).pixelColor(0, 0), empty.pixelColor(0, 0))
      << "the frame stays inside the cell's own frame";
  EXPECT_EQ(cellPixels(1, 2), empty);
  press(Qt::Key_Tab);
  EXPECT_EQ(cellPixels(1, 1), empty) << "the frame goes with the focus";

  shown.tap(3, 4);
  EXPECT_EQ(focus(), shown.button(IDC_PASS)) << "a click leaves the focus where it was";
  EXPECT_EQ(cellPixels(3, 4), bitmapImage(IDB_DARK).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace morvo::test
