// Show Last Move: a setting of the Game menu, off at start, that keeps a
// small marker on the disc the computer placed last, wherever the game
// stands (after a reply, Take Back, New Game, Swap sides); off, every
// picture is a still window's.

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "engine/position_text.h"
#include "res/resource.h"
#include "ui/board_motion.h"
#include "ui/look_settings.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// The marker's colours at the middle of the cell (pixel 14 of 29) and on
// its frame (pixel 11), in the cell picture's pixels.
constexpr int kMiddle = 14;
constexpr int kFrame = 11;
const QColor kMarkerLight(255, 230, 0);
const QColor kMarkerDark(0, 0, 0);

QAction* action(ShownDialog& shown, const char* name) {
  return shown.dialog().window()->findChild<QAction*>(name);
}

void trigger(ShownDialog& shown, const char* name) { action(shown, name)->trigger(); }

void tapSquare(ShownDialog& shown, const std::string& name) {
  const int square = squareFromName(name).value_or(0);
  shown.tap(squareRow(square), squareCol(square));
}

// The colour of pixel (x, y) of the cell's own picture, at any zoom.
QColor cellPixel(const ShownDialog& shown, int row, int col, int x, int y) {
  const QImage image = shown.cell(row, col)->grab().toImage();
  const int scale = image.width() / bitmapImage(IDB_EMPTY).width();
  return image.pixelColor(x * scale + scale / 2, y * scale + scale / 2);
}

// The squares that show the marker, in reading order, joined by blanks.
std::string markedSquares(const ShownDialog& shown) {
  std::string marked;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (cellPixel(shown, row, col, kMiddle, kMiddle) != kMarkerLight) continue;
      EXPECT_EQ(cellPixel(shown, row, col, kFrame, kMiddle), kMarkerDark);
      if (!marked.empty()) marked += ' ';
      marked += squareName(squareIndex(row, col));
    }
  }
  return marked;
}

TEST(LastMove, IsACheckableItemOffAtStart) {
  ShownDialog shown;
  QAction* item = action(shown, "ID_GAME_SHOWLASTMOVE");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(item->data().toInt(), ID_GAME_SHOWLASTMOVE);
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(item->isChecked());
}

struct MarkerCase {
  const char* name;
  std::function<void(ShownDialog&)> steps;
  const char* marked;  // the square marked; "" for none
};

class LastMoveMarker : public testing::TestWithParam<MarkerCase> {};

TEST_P(LastMoveMarker, SitsOnTheComputersLastDisc) {
  ShownDialog shown;
  trigger(shown, "ID_GAME_SHOWLASTMOVE");
  GetParam().steps(shown);
  EXPECT_EQ(markedSquares(shown), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastMoveMarker,
    testing::Values(MarkerCase{"AtStart", [](ShownDialog&) {}, ""},
                    MarkerCase{"AfterAReply", [](ShownDialog& s) { tapSquare(s, "d3"); }, "c5"},
                    MarkerCase{"AfterTheNextReply",
                               [](ShownDialog& s) {
                                 tapSquare(s, "d3");
                                 tapSquare(s, "e6");
                               },
                               "f7"},
                    MarkerCase{"AfterTakeBack",
                               [](ShownDialog& s) {
                                 tapSquare(s, "d3");
                                 tapSquare(s, "e6");
                                 trigger(s, "ID_GAME_TAKEBACK");
                               },
                               "c5"},
                    MarkerCase{"AfterRedo",
                               [](ShownDialog& s) {
                                 tapSquare(s, "d3");
                                 trigger(s, "ID_GAME_TAKEBACK");
                                 trigger(s, "ID_GAME_REDO");
                               },
                               "c5"},
                    MarkerCase{"AfterARefusedTap",
                               [](ShownDialog& s) {
                                 tapSquare(s, "d3");
                                 tapSquare(s, "a1");
                               },
                               "c5"},
                    MarkerCase{"AfterNewGame",
                               [](ShownDialog& s) {
                                 tapSquare(s, "d3");
                                 trigger(s, "ID_GAME_NEWGAME");
                               },
                               ""},
                    MarkerCase{"TurnedOnAfterTheReply",
                               [](ShownDialog& s) {
                                 trigger(s, "ID_GAME_SHOWLASTMOVE");
                                 tapSquare(s, "d3");
                                 trigger(s, "ID_GAME_SHOWLASTMOVE");
                               },
                               "c5"}),
    [](const testing::TestParamInfo<MarkerCase>& param) { return param.param.name; });

// Swap sides: Morvo's opening carries the marker.
TEST(LastMove, MarksMorvosOpening) {
  ShownDialog shown;
  trigger(shown, "ID_GAME_SHOWLASTMOVE");
  trigger(shown, "ID_GAME_SWAPSIDES");
  const std::vector<PlayedMove>& moves = shown.dialog().game().playedGame().moves;
  ASSERT_EQ(moves.size(), 1U);
  EXPECT_EQ(markedSquares(shown), squareName(moves[0].square));
}

// Off again, or never on, the window is the still window of today.
TEST(LastMove, OffLeavesThePicturesAsTheyAre) {
  const auto play = [](bool toggled) {
    ShownDialog shown(2);
    if (toggled) trigger(shown, "ID_GAME_SHOWLASTMOVE");
    tapSquare(shown, "d3");
    if (toggled) trigger(shown, "ID_GAME_SHOWLASTMOVE");
    return shown.client()->grab().toImage();
  };
  EXPECT_EQ(play(true), play(false));
}

// During the reply's motion the marker gives way to the reply's marks and
// comes back on the new disc at rest.
TEST(LastMove, GivesWayToTheReplysMarks) {
  setLookSettings({.motion = true});
  ShownDialog shown;
  setLookSettings({});
  auto* motion = shown.client()->findChild<BoardMotion*>(QStringLiteral("boardMotion"));
  motion->setTimed(false);
  trigger(shown, "ID_GAME_SHOWLASTMOVE");
  tapSquare(shown, "d3");
  motion->finish();
  tapSquare(shown, "e6");
  ASSERT_TRUE(motion->running());
  EXPECT_EQ(markedSquares(shown), "c5") << "the player's move alone: the last reply marked";
  motion->advance();
  EXPECT_EQ(markedSquares(shown), "") << "the reply's marks alone";
  motion->finish();
  EXPECT_EQ(markedSquares(shown), "f7");
}

}  // namespace
}  // namespace morvo::test
