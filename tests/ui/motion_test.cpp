// The computer's reply at a pace the eye can follow: the board shows the
// player's move, then the reply marked, then the plain picture, each beat
// sampled from the real window; with motion off, and at rest, the pictures
// are those of a still window.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QColor>
#include <QImage>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/position_text.h"
#include "layout/reply_motion.h"
#include "res/resource.h"
#include "ui/board_motion.h"
#include "ui/look_settings.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// A dialog made with motion on or off; the motion moves on only when the
// test says so.
class MotionDialog {
 public:
  MotionDialog(bool motion, int zoom) {
    setLookSettings({.motion = motion});
    shown_ = std::make_unique<ShownDialog>(zoom);
    setLookSettings({});
    motion_ = shown_->client()->findChild<BoardMotion*>(QStringLiteral("boardMotion"));
    if (motion_) motion_->setTimed(false);
  }
  ShownDialog& shown() { return *shown_; }
  BoardMotion& motion() { return *motion_; }
  QImage picture() const { return shown_->client()->grab().toImage(); }
  // The colour of pixel (x, y) of the cell's own picture, at the zoom.
  QColor cellPixel(const char* square, int x, int y) const {
    const int index = squareFromName(square).value_or(0);
    PictureControl* cell = shown_->cell(squareRow(index), squareCol(index));
    const QImage image = cell->grab().toImage();
    const int scale = cell->width() / 29 * static_cast<int>(image.devicePixelRatio());
    return image.pixelColor(x * scale + scale / 2, y * scale + scale / 2);
  }
  QString labelText(int id) const { return shown_->label(id)->text(); }

 private:
  std::unique_ptr<ShownDialog> shown_;
  BoardMotion* motion_ = nullptr;
};

QColor bitmapPixel(int bitmap, int x, int y) { return bitmapImage(bitmap).pixelColor(x, y); }

// The record and the window at rest after `steps`, in a dialog of its own.
struct Outcome {
  std::string board;
  int moveNumber;
  QImage picture;
};
Outcome played(bool motion, int zoom, const std::function<void(MotionDialog&)>& steps) {
  MotionDialog dialog(motion, zoom);
  steps(dialog);
  dialog.motion().finish();
  return {boardText(dialog.shown().record()), dialog.shown().record().moveNumber, dialog.picture()};
}

// The mark's two lines, in the cell picture's pixels: the dark one two
// pixels in from the edge, the light one inside it. A placed disc's frame
// runs along the whole side, a turned disc's brackets only near the corners.
constexpr int kDarkLine = 2;
constexpr int kLightLine = 3;
constexpr int kMidSide = 14;
const QColor kMarkDark(0, 0, 0);
const QColor kMarkLight(255, 230, 0);

class MotionAtZoom : public testing::TestWithParam<int> {};

// After d3 at the start, Morvo answers c5, turning d5.
TEST_P(MotionAtZoom, TheReplyComesABeatAfterTheMoveMarkedThenPlain) {
  const Outcome still = played(false, GetParam(), [](MotionDialog& d) { d.shown().tap(3, 4); });
  MotionDialog moving(true, GetParam());
  moving.shown().tap(3, 4);
  ASSERT_TRUE(moving.motion().running());
  EXPECT_EQ(boardText(moving.shown().record()), still.board);

  // The player's move alone: c5 still empty, d5 still dark, no dots.
  EXPECT_EQ(moving.cellPixel("c5", kMidSide, kMidSide), bitmapPixel(IDB_EMPTY, 14, 14));
  EXPECT_EQ(moving.cellPixel("d5", kMidSide, kMidSide), bitmapPixel(IDB_DARK, 14, 14));
  EXPECT_EQ(moving.cellPixel("d4", kMidSide, kMidSide), bitmapPixel(IDB_DARK, 14, 14));
  EXPECT_EQ(moving.labelText(IDC_COMPUTER_SCORE), "Morvo: 1");
  EXPECT_EQ(moving.labelText(IDC_HUMAN_SCORE), "You: 4");

  // The reply, marked: the placed disc framed along its whole side, the
  // turned one at its corners only; the scores as they end.
  moving.motion().advance();
  EXPECT_EQ(moving.cellPixel("c5", kMidSide, kMidSide), bitmapPixel(IDB_LIGHT, 14, 14));
  EXPECT_EQ(moving.cellPixel("c5", kDarkLine, kMidSide), kMarkDark);
  EXPECT_EQ(moving.cellPixel("c5", kLightLine, kMidSide), kMarkLight);
  EXPECT_EQ(moving.cellPixel("d5", kDarkLine, kDarkLine), kMarkDark);
  EXPECT_EQ(moving.cellPixel("d5", kLightLine, kLightLine), kMarkLight);
  EXPECT_EQ(moving.cellPixel("d5", kDarkLine, kMidSide), bitmapPixel(IDB_LIGHT, 2, 14));
  EXPECT_EQ(moving.cellPixel("e4", kDarkLine, kDarkLine), bitmapPixel(IDB_DARK, 2, 2));
  EXPECT_EQ(moving.labelText(IDC_COMPUTER_SCORE), "Morvo: 3");

  // The marks fade: each step nearer the plain picture, never back.
  const QColor plain = bitmapPixel(IDB_LIGHT, kLightLine, kMidSide);
  int distance = 255 * 3;
  int steps = 0;
  while (moving.motion().running()) {
    moving.motion().advance();
    const QColor now = moving.cellPixel("c5", kLightLine, kMidSide);
    const int d = std::abs(now.red() - plain.red()) + std::abs(now.green() - plain.green()) +
                  std::abs(now.blue() - plain.blue());
    EXPECT_LT(d, distance) << "step " << steps;
    distance = d;
    ++steps;
  }
  EXPECT_EQ(steps, layout::kFadeSteps);
  EXPECT_EQ(moving.picture(), still.picture);
}

INSTANTIATE_TEST_SUITE_P(Zoom, MotionAtZoom, testing::Values(1, 3));

// Left to its timer, the motion plays its beats and comes to rest by itself.
TEST(Motion, ItsTimerBringsItToRest) {
  const Outcome still = played(false, 1, [](MotionDialog& d) { d.shown().tap(3, 4); });
  MotionDialog moving(true, 1);
  moving.motion().setTimed(true);
  moving.shown().tap(3, 4);
  ASSERT_TRUE(moving.motion().running());
  EXPECT_EQ(moving.cellPixel("c5", kMidSide, kMidSide), bitmapPixel(IDB_EMPTY, 14, 14));
  EXPECT_TRUE(QTest::qWaitFor([&moving] { return !moving.motion().running(); }, 10000));
  EXPECT_EQ(moving.picture(), still.picture);
}

// Each input that comes during the motion ends it at once and is then taken
// exactly as by a still window: the same record and the same pixels.
struct Interruption {
  const char* name;
  std::function<void(ShownDialog&)> input;
};

class MotionInterrupted : public testing::TestWithParam<Interruption> {};

TEST_P(MotionInterrupted, EndsTheMotionAndIsTakenOnce) {
  const auto steps = [](MotionDialog& dialog) {
    dialog.shown().tap(3, 4);
    const bool moving = dialog.motion().running();
    GetParam().input(dialog.shown());
    // The input's own command may start a motion of its own, never the old.
    if (moving) {
      EXPECT_NE(dialog.cellPixel("c5", kDarkLine, kMidSide), kMarkDark);
    }
  };
  const Outcome moving = played(true, 1, steps);
  const Outcome still = played(false, 1, steps);
  EXPECT_EQ(moving.board, still.board);
  EXPECT_EQ(moving.moveNumber, still.moveNumber);
  EXPECT_EQ(moving.picture, still.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MotionInterrupted,
    testing::Values(
        Interruption{"TapThatPlays", [](ShownDialog& shown) { shown.tap(6, 5); }},
        Interruption{"TapRefused", [](ShownDialog& shown) { shown.tap(1, 1); }},
        Interruption{
            "Key",
            [](ShownDialog& shown) { QTest::keyClick(shown.button(IDC_PASS), Qt::Key_Tab); }},
        Interruption{"Menu",
                     [](ShownDialog& shown) {
                       shown.dialog().window()->findChild<QAction*>("ID_GAME_NEWGAME")->trigger();
                     }},
        Interruption{"Pass", [](ShownDialog& shown) { click(shown.button(IDC_PASS)); }}),
    [](const testing::TestParamInfo<Interruption>& param) { return param.param.name; });

// The input ends the motion before it is handled: a key that plays nothing
// leaves the reply on the board at rest, with its dots.
TEST(Motion, AKeyEndsItAtOnce) {
  MotionDialog moving(true, 1);
  moving.shown().tap(3, 4);
  ASSERT_TRUE(moving.motion().running());
  QTest::keyClick(moving.shown().button(IDC_PASS), Qt::Key_Shift);
  EXPECT_FALSE(moving.motion().running());
  EXPECT_EQ(moving.cellPixel("c5", kLightLine, kMidSide),
            bitmapPixel(IDB_LIGHT, kLightLine, kMidSide));
}

// What needs no reply paints at once: a refused tap, a level, a new game.
TEST(Motion, CommandsWithoutAReplyAreStill) {
  const auto trigger = [](MotionDialog& dialog, const char* action) {
    dialog.shown().dialog().window()->findChild<QAction*>(action)->trigger();
  };
  const auto steps = [&](MotionDialog& dialog) {
    dialog.shown().tap(1, 1);
    EXPECT_FALSE(dialog.motion().running());
    trigger(dialog, "ID_LEVEL_EXPERT");
    EXPECT_FALSE(dialog.motion().running());
    dialog.shown().tap(3, 4);
    dialog.motion().finish();
    trigger(dialog, "ID_GAME_NEWGAME");
    EXPECT_FALSE(dialog.motion().running());
  };
  EXPECT_EQ(played(true, 1, steps).picture, played(false, 1, steps).picture);
}

// Swap sides shows the turned-over start, then Morvo's opening with only
// its placed disc framed.
TEST(Motion, SwapSidesShowsTheOpeningMarked) {
  const auto swap = [](MotionDialog& dialog) {
    dialog.shown().dialog().window()->findChild<QAction*>("ID_GAME_SWAPSIDES")->trigger();
  };
  MotionDialog moving(true, 1);
  swap(moving);
  ASSERT_TRUE(moving.motion().running());
  EXPECT_EQ(moving.cellPixel("d4", kMidSide, kMidSide), bitmapPixel(IDB_DARK, 14, 14));
  EXPECT_EQ(moving.cellPixel("d5", kMidSide, kMidSide), bitmapPixel(IDB_LIGHT, 14, 14));
  moving.motion().advance();
  const std::string board = boardText(moving.shown().record());
  int marked = 0;
  for (int i = 0; i < 64; ++i) {
    const std::string name = squareName(squareIndex(i / 8 + 1, i % 8 + 1));
    const bool centre = name == "d4" || name == "e4" || name == "d5" || name == "e5";
    const bool opening = board[i] == kLightChar && !centre;
    const bool framed = moving.cellPixel(name.c_str(), kDarkLine, kMidSide) == kMarkDark;
    EXPECT_EQ(framed, opening) << name;
    marked += framed ? 1 : 0;
  }
  EXPECT_EQ(marked, 1);
  moving.motion().finish();
  EXPECT_EQ(moving.picture(), played(false, 1, swap).picture);
}

// Hint marks its square, d3 for Amateur at the start, as the computer's
// placed disc is, said as a notification; the board and the game stay as
// they were.
void askForHint(MotionDialog& dialog) {
  dialog.shown().dialog().window()->findChild<QAction*>("ID_GAME_HINT")->trigger();
}

bool hintFramed(const MotionDialog& dialog) {
  return dialog.cellPixel("d3", kDarkLine, kMidSide) == kMarkDark &&
         dialog.cellPixel("d3", kLightLine, kMidSide) == kMarkLight;
}

TEST(Motion, HintMarksItsSquareThenFadesLeavingTheGameAsItWas) {
  MotionDialog moving(true, 2);
  const QImage before = moving.picture();
  const GameRecord record = moving.shown().record();
  askForHint(moving);
  ASSERT_TRUE(moving.motion().running());
  EXPECT_TRUE(hintFramed(moving));
  EXPECT_EQ(moving.cellPixel("d3", kMidSide, kMidSide), bitmapPixel(IDB_HINT, 14, 14));
  EXPECT_EQ(boardText(moving.shown().record()), boardText(record));
  EXPECT_EQ(moving.shown().record().moveNumber, record.moveNumber);
  const auto notifications =
      moving.shown().client()->findChildren<QWidget*>(QStringLiteral("spokenNotification"));
  ASSERT_EQ(notifications.size(), 1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(notifications.front())->text(QAccessible::Name),
            "Hint: d3.");
  int steps = 0;
  while (moving.motion().running()) {
    moving.motion().advance();
    ++steps;
  }
  EXPECT_EQ(steps, layout::kFadeSteps);
  EXPECT_EQ(moving.picture(), before);
}

// With motion off the mark stays still until the next input, which ends it
// and is taken as usual; the key H asks for it as the menu item does.
TEST(Motion, HintStaysMarkedWithMotionOffUntilTheNextInput) {
  MotionDialog still(false, 1);
  QTest::keyClick(still.shown().dialog().window(), Qt::Key_H);
  EXPECT_TRUE(hintFramed(still));
  QTest::keyClick(still.shown().button(IDC_PASS), Qt::Key_Shift);
  EXPECT_EQ(still.cellPixel("d3", kDarkLine, kMidSide), bitmapPixel(IDB_HINT, kDarkLine, kMidSide));
  askForHint(still);
  still.shown().tap(3, 4);
  EXPECT_EQ(still.shown().record().moveNumber, 2) << "d3 and the reply";
  EXPECT_FALSE(hintFramed(still));
}

}  // namespace
}  // namespace morvo::test
