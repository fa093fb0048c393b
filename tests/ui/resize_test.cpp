// The main window resized and maximised: the game laid out again at the
// largest zoom whose window fits, centred below the menu bar.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <array>
#include <functional>
#include <ostream>

#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// Measures the dialog as it opens at zooms 1 to 4 and uses those sizes and pictures as the
// yardstick for windows that are resized later. openingAt makes the measurements once, on its
// first call, and all tests share them. A typical test derives a target size from an opening,
// resizes a dialog, waits for the size and the layout to settle, and then has expectLaidOutAt
// compare it with the opening at the zoom that largestFitting works out.
constexpr int kWaitMs = 5000;
// largestFitting never answers more than this, so the windows under test must stay smaller than
// zoom 5 would need.
constexpr int kLargestZoomMeasured = 4;

QWidget* windowOf(ShownDialog& shown) { return shown.dialog().window(); }

// What the dialog looks like when it opens at a zoom; measured before the
// window under test opens.
struct Opening {
  QSize window;
  QImage client;
};

// The static table is filled by the first call, and the reference returned stays valid to the end
// of the program. Entry 0 is left empty so that the zoom is the index; a zoom above 4 makes at()
// throw.
const Opening& openingAt(int zoom) {
  static const std::array<Opening, kLargestZoomMeasured + 1> openings = [] {
    std::array<Opening, kLargestZoomMeasured + 1> all;
    for (int z = 1; z <= kLargestZoomMeasured; ++z) {
      ShownDialog shown(z);
      all[z] = {windowOf(shown)->size(), shown.client()->grab().toImage()};
    }
    return all;
  }();
  return openings.at(zoom);
}

// The largest zoom whose opening window fits in `size`.
int largestFitting(QSize size) {
  int zoom = 1;
  // boundedTo takes the smaller width and the smaller height, so the result equals the window only
  // if both fit. A window of 500 x 600 in 500 x 599 becomes 500 x 599 and does not fit.
  while (zoom < kLargestZoomMeasured &&
         openingAt(zoom + 1).window.boundedTo(size) == openingAt(zoom + 1).window) {
    ++zoom;
  }
  return zoom;
}

// Waits until `resized` holds and the window has laid itself out again.
bool waitForResize(const std::function<bool()>& resized) {
  const bool done = QTest::qWaitFor(resized, kWaitMs);
  // The new size can arrive while the layout request is still queued. Delivering it now keeps the
  // checks from seeing the old layout.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return done;
}

bool waitForSize(QWidget* window, QSize size) {
  return waitForResize([&] { return window->size() == size; });
}

// The client is drawn as when the dialog opens at `zoom`, and centred in
// the window below the menu bar.
void expectLaidOutAt(ShownDialog& shown, int zoom) {
  QWidget* window = windowOf(shown);
  const int barHeight = window->findChild<QMenuBar*>()->height();
  const QImage expected = openingAt(zoom).client;
  ASSERT_EQ(shown.client()->size(), expected.deviceIndependentSize().toSize()) << "zoom " << zoom;
  // What is left of the window beside the client and below the bar. Halving rounds down, so 5
  // spare pixels put 2 before the client and 3 after it.
  const QSize spare = window->size() - QSize(0, barHeight) - shown.client()->size();
  EXPECT_EQ(shown.client()->pos(), QPoint(spare.width() / 2, barHeight + spare.height() / 2));
  // A window just opened is the bar with the client below it and nothing spare, so the difference
  // is the bar's height at that zoom.
  EXPECT_EQ(barHeight, openingAt(zoom).window.height() - shown.client()->height());
  EXPECT_TRUE(shown.client()->grab().toImage() == expected) << "zoom " << zoom;
}

TEST(WindowSize, TheSmallestIsZoomOnesAndThereIsNoLargest) {
  const QSize smallest = openingAt(1).window;
  ShownDialog shown(2);
  QWidget* window = windowOf(shown);
  EXPECT_EQ(window->minimumSize(), smallest);
  EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  // Less than the minimum, so Qt enlarges it to the smallest size, and that is the size to wait
  // for.
  window->resize(100, 100);
  ASSERT_TRUE(waitForSize(window, smallest));
  expectLaidOutAt(shown, 1);
}

struct ResizeCase {
  const char* name;
  int openingZoom;
  int beyondZoom;
  QSize size;  // beyond the window at that zoom
};

// GoogleTest finds this by its name and parameter type and prints the case's name in place of its
// raw bytes.
void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.name; }

class Resize : public testing::TestWithParam<ResizeCase> {};

TEST_P(Resize, LaysTheGameOutAtTheLargestZoomThatFitsCentred) {
  const ResizeCase& c = GetParam();
  // The offset may be negative: OnePixelShortOfZoom2 is one pixel too low for zoom 2 and must fall
  // back to zoom 1.
  const QSize size = openingAt(c.beyondZoom).window + c.size;
  ShownDialog shown(c.openingZoom);
  windowOf(shown)->resize(size);
  ASSERT_TRUE(waitForSize(windowOf(shown), size));
  // Worked out from the size and not taken from beyondZoom, which only says where the size is
  // measured from.
  const int zoom = largestFitting(size);
  expectLaidOutAt(shown, zoom);
  shown.tap(3, 4);
  EXPECT_EQ(shown.record().moveNumber, 2) << "the cells take taps at zoom " << zoom;
}

INSTANTIATE_TEST_SUITE_P(Sizes, Resize,
                         testing::Values(ResizeCase{"ExactlyZoom2", 1, 2, {0, 0}},
                                         ResizeCase{"OnePixelShortOfZoom2", 1, 2, {0, -1}},
                                         ResizeCase{"WiderThanZoom3", 1, 3, {300, 7}},
                                         ResizeCase{"TallerThanZoom2", 1, 2, {1, 400}},
                                         ResizeCase{"BackToZoom1", 3, 1, {5, 5}}),
                         [](const testing::TestParamInfo<ResizeCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(WindowSize, MaximisedTheGameTakesTheLargestZoomThatFits) {
  const QSize smallest = openingAt(1).window;
  ShownDialog shown(1);
  QWidget* window = windowOf(shown);
  window->showMaximized();
  // Both conditions are needed, as the maximised state can be reported before the window has its
  // final geometry.
  ASSERT_TRUE(waitForResize([&] {
    return window->isMaximized() &&
           window->frameGeometry().size() == window->screen()->availableSize();
  }));
  // The size without the window frame, because the openings were measured that way too.
  const int zoom = largestFitting(window->size());
  ASSERT_GT(zoom, 1) << "the screen holds more than the smallest window, " << smallest.width()
                     << "x" << smallest.height();
  expectLaidOutAt(shown, zoom);
}

TEST(WindowSize, TheAboutBoxOpensAtTheWindowsZoom) {
  ShownDialog shown(1);
  const QSize size = openingAt(2).window;
  windowOf(shown)->resize(size);
  ASSERT_TRUE(waitForSize(windowOf(shown), size));
  int aboutFont = 0;
  handleModal([&] { shown.dialog().window()->findChild<QAction*>("ID_INFO_ABOUT")->trigger(); },
              [&](QWidget* box) {
                aboutFont = box->findChild<QLabel*>()->font().pixelSize();
                box->close();
              });
  // The dialog opened at zoom 1 and was enlarged to zoom 2, so equal fonts show that the box
  // follows the present zoom and not the one at opening.
  EXPECT_EQ(aboutFont, shown.label(IDC_LEVEL)->font().pixelSize());
}

}  // namespace
}  // namespace morvo::test
