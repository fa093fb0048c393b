// The board as it reaches the screen: the pixels grabbed from the window
// are the bitmaps' pixels, each drawn as a sharp square of zoom x zoom
// (times Qt's device pixel ratio) pixels.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

struct ShownCell {
  const char* what;
  int row;
  int col;
  int bitmap;
};

// At the start of a game. The cell at the bottom right is drawn whole; the
// others lose their last column and row to the frames of the later cells.
const ShownCell kCells[] = {
    {"light disc", 4, 4, IDB_LIGHT},
    {"dark disc", 4, 5, IDB_DARK},
    {"hint", 3, 4, IDB_HINT},
    {"empty", 1, 1, IDB_EMPTY},
    {"empty, drawn whole", 8, 8, IDB_EMPTY},
};

class Pixels : public testing::TestWithParam<int> {};

// The device pixel ratio that Qt's own scaling gives the window.
qreal expectedDevicePixelRatio() {
  return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
             : 1.0;
}

// Every device pixel of logical pixel (x, y) of the grabbed client.
bool blockHasColor(const QImage& grabbed, int x, int y, int scale, QColor color) {
  for (int dy = 0; dy < scale; ++dy) {
    for (int dx = 0; dx < scale; ++dx) {
      if (grabbed.pixelColor(x * scale + dx, y * scale + dy) != color) return false;
    }
  }
  return true;
}

TEST_P(Pixels, CellsShowTheirBitmapsPixelForPixel) {
  const int zoom = GetParam();
  ShownDialog shown(zoom);
  const QImage grabbed = shown.client()->grab().toImage();
  ASSERT_EQ(grabbed.devicePixelRatio(), expectedDevicePixelRatio());
  const int scale = zoom * static_cast<int>(grabbed.devicePixelRatio());
  for (const ShownCell& cell : kCells) {
    const QImage bitmap = bitmapImage(cell.bitmap);
    ASSERT_EQ(bitmap.size(), QSize(29, 29));
    const int own = cell.row == 8 && cell.col == 8 ? 29 : 28;
    int wrong = 0;
    for (int y = 0; y < own; ++y) {
      for (int x = 0; x < own; ++x) {
        const int boardX = 28 * (cell.col - 1) + x;
        const int boardY = 28 * (cell.row - 1) + y;
        if (!blockHasColor(grabbed, boardX, boardY, scale, bitmap.pixelColor(x, y))) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << cell.what << " at row " << cell.row << ", column " << cell.col;
  }
}

TEST_P(Pixels, NeighboursShareTheirFrameLine) {
  const int zoom = GetParam();
  ShownDialog shown(zoom);
  const QImage grabbed = shown.client()->grab().toImage();
  const int scale = zoom * static_cast<int>(grabbed.devicePixelRatio());
  const QColor frame(128, 128, 128);
  const QColor field(221, 225, 227);
  // Row 8, columns 7 and 8: field, the one shared frame column, field.
  EXPECT_TRUE(blockHasColor(grabbed, 195, 210, scale, field));
  EXPECT_TRUE(blockHasColor(grabbed, 196, 210, scale, frame));
  EXPECT_TRUE(blockHasColor(grabbed, 197, 210, scale, field));
  // The board's outer frame and the line between rows 1 and 2.
  EXPECT_TRUE(blockHasColor(grabbed, 224, 210, scale, frame));
  EXPECT_TRUE(blockHasColor(grabbed, 10, 28, scale, frame));
  EXPECT_TRUE(blockHasColor(grabbed, 10, 29, scale, field));
}

INSTANTIATE_TEST_SUITE_P(Zoom, Pixels, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
}  // namespace morvo::test
