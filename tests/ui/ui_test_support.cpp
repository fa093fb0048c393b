/*
 * Drives the real main dialog for the tests: the dialog is created at a given zoom, and its
 * controls are found by their resource numbers, used as object names, and clicked with Qt's test
 * events. The zoom is set outside the dialog object, so the destructor puts it back to 1 for the
 * next test. Opening a modal window blocks the caller, so a timer started beforehand finds the
 * window from inside its event loop.
 */
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "res/resource.h"
#include "ui/winlayer/resources.h"
#include "ui/winlayer/window_zoom.h"

namespace morvo::test {

namespace {

constexpr int kModalPollMs = 5;
constexpr int kModalWaitMs = 5000;

}  // namespace

ShownDialog::ShownDialog(int zoom) {
  setWindowZoom(zoom);
  dialog_.create();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.window()));
}

ShownDialog::~ShownDialog() { setWindowZoom(1); }

QLabel* ShownDialog::label(int id) const {
  return client()->findChild<QLabel*>(QString::number(id));
}

QPushButton* ShownDialog::button(int id) const {
  return client()->findChild<QPushButton*>(QString::number(id));
}

PictureControl* ShownDialog::cell(int row, int col) const {
  // Cells are numbered row by row: row 3, column 4 is 8 * 2 + 3 = 19 past the first.
  const int id = IDC_CELL_FIRST + 8 * (row - 1) + (col - 1);
  return client()->findChild<PictureControl*>(QString::number(id));
}

void ShownDialog::tap(int row, int col) const { click(cell(row, col)); }

void click(QWidget* widget, QPoint pos) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

void clickAt(QWidget* client, QPoint pos) {
  QWidget* target = client->childAt(pos);
  if (target == nullptr) target = client;
  click(target, target->mapFrom(client, pos));
}

bool handleModal(const std::function<void()>& open, const std::function<void(QWidget*)>& handle) {
  QWidget* const before = QApplication::activeModalWidget();
  bool seen = false;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(kModalPollMs);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    const bool arrived = modal != nullptr && modal != before && modal->isVisible();
    if (arrived && clock.elapsed() <= kModalWaitMs) {
      // Stopped before the handler runs, which may turn the event loop itself; another tick would
      // hand over the same window again.
      poll.stop();
      seen = true;
      handle(modal);
    } else if (clock.elapsed() > kModalWaitMs) {
      poll.stop();
      // Closing the late window lets open() return.
      if (arrived) modal->close();
    }
  });
  poll.start();
  open();
  poll.stop();
  return seen;
}

QImage bitmapImage(int id) { return loadBitmap(id).toImage(); }

}  // namespace morvo::test
