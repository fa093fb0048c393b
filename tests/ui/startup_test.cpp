// The main dialog right after start-up, and closing it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "res/resource.h"
#include "ui/othello_app.h"
#include "ui/winlayer/window_zoom.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

TEST(StartUp, LabelsShowTheScoresAndTheLevel) {
  // The constructor returns only after waiting for the window to be exposed, so the labels are
  // read from a dialog that is already on the screen.
  ShownDialog shown;
  EXPECT_EQ(shown.label(IDC_COMPUTER_SCORE)->text(), "Morvo: 2");
  EXPECT_EQ(shown.label(IDC_HUMAN_SCORE)->text(), "You: 2");
  EXPECT_EQ(shown.label(IDC_RESULT)->text(), "");
  EXPECT_EQ(shown.label(IDC_LEVEL)->text(), "Amateur");
  EXPECT_EQ(shown.button(IDC_PASS)->text(), "Pass");
  EXPECT_EQ(shown.dialog().window()->windowTitle(), "morvo");
}

TEST(StartUp, CellsShowTheStartingDiscsAndTheFourHints) {
  ShownDialog shown;
  const QImage dark = bitmapImage(IDB_DARK);
  const QImage light = bitmapImage(IDB_LIGHT);
  const QImage empty = bitmapImage(IDB_EMPTY);
  const QImage hint = bitmapImage(IDB_HINT);
  // Row by row from the top: X dark, O light, + hint, - empty.
  const char* const board[8] = {"--------", "--------", "---+----", "--+OX---",
                                "---XO+--", "----+---", "--------", "--------"};
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      // Cells count from 1 and the strings from 0: cell (3, 4) reads board[2][3], a '+', so the
      // hint bitmap is expected there.
      const char expected = board[row - 1][col - 1];
      const QImage& image = expected == 'X'   ? dark
                            : expected == 'O' ? light
                            : expected == '+' ? hint
                                              : empty;
      EXPECT_EQ(shown.cell(row, col)->picture().toImage(), image)
          << "row " << row << " column " << col << " should show " << expected;
    }
  }
}

TEST(StartUp, TheWindowHasTheTwoIconSizes) {
  ShownDialog shown;
  const QList<QSize> sizes = shown.dialog().window()->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

TEST(StartUp, TheMenuBarLeavesTheClientLayoutAlone) {
  ShownDialog shown;
  // The client's origin is mapped into the window's coordinates. Only x is held to 0, because a
  // menu bar placed above the client may move its y.
  EXPECT_EQ(shown.client()->mapTo(shown.dialog().window(), QPoint(0, 0)).x(), 0);
  EXPECT_GE(shown.client()->width(), 225);
  EXPECT_GE(shown.client()->height(), 263);
}

// Docks match the running window to its launcher by the desktop entry's
// StartupWMClass (X11: the window's class, the application's name) or by
// the entry's own name (Wayland).
TEST(Application, IsNamedAsItsDesktopEntry) {
  // Both names compared below are read after this call, and the test makes no dialog or
  // application object that could have set them.
  nameApplication();
  const QString entryName = QGuiApplication::desktopFileName() + ".desktop";
  QFile entry(QStringLiteral(MORVO_DESKTOP_DIR) + '/' + entryName);
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << entryName.toStdString();
  const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
  // The list is searched for a whole line, so an entry whose class merely begins with the
  // application's name does not match. Opening in Text mode has already turned CRLF ends into
  // plain newlines.
  EXPECT_TRUE(lines.contains("StartupWMClass=" + QCoreApplication::applicationName()))
      << QCoreApplication::applicationName().toStdString();
}

TEST(Application, ClosingTheWindowEndsTheProgram) {
  COthelloApp app;
  bool closed = false;
  // A zero timer fires only when an event loop turns, so the work is queued now and done inside
  // startApplication, which is still running when the window is closed.
  QTimer::singleShot(0, [&] {
    QWidget* window = app.mainWindow()->window();
    EXPECT_TRUE(window->isVisible());
    window->close();
    // Proves that the lambda ran; the return value of startApplication alone would not show that
    // the window had been up and was closed from here.
    closed = true;
  });
  setWindowZoom(1);
  EXPECT_FALSE(app.startApplication());
  EXPECT_TRUE(closed);
  EXPECT_EQ(app.mainWindow(), nullptr);
}

// Ctrl+Q ends the run as the caption's OK button does.
TEST(Application, CtrlQEndsTheProgram) {
  COthelloApp app;
  QTimer::singleShot(0, [&] {
    QWidget* window = app.mainWindow()->window();
    window->activateWindow();
    // Qt matches a shortcut only in the active window, so the key must wait for the activation,
    // which the window system may grant late.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    // A window left open would keep startApplication from returning. Closing it here turns a dead
    // shortcut into a failed test instead of a hang.
    if (window->isVisible()) {
      ADD_FAILURE() << "Ctrl+Q left the window open";
      window->close();
    }
  });
  setWindowZoom(1);
  EXPECT_FALSE(app.startApplication());
  EXPECT_EQ(app.mainWindow(), nullptr);
}

TEST(Application, EscapeDoesNotCloseTheWindow) {
  ShownDialog shown;
  QWidget* window = shown.dialog().window();
  // The key event is delivered before keyClick returns, so the visibility can be checked at once.
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace morvo::test
