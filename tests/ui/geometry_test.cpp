// Where the controls sit, at zoom 1 and 2.

#include <gtest/gtest.h>

#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

class Geometry : public testing::TestWithParam<int> {};

// Scales position and size rather than corners, because QRect's right and bottom are the last
// pixels inside: width 29 from 0 ends at 28, but at zoom 2 at 57, not 56.
QRect zoomed(QRect rect, int zoom) {
  return {rect.x() * zoom, rect.y() * zoom, rect.width() * zoom, rect.height() * zoom};
}

TEST_P(Geometry, LabelsAndTheButtonSitOnTheirRectangles) {
  const int zoom = GetParam();
  ShownDialog shown(zoom);
  struct Placement {
    int id;
    QRect rect;
  };
  // In pixels at zoom 1, relative to the client area.
  const Placement placements[] = {
      {IDC_COMPUTER_SCORE, {10, 230, 60, 12}}, {IDC_HUMAN_SCORE, {80, 230, 60, 12}},
      {IDC_RESULT, {150, 230, 60, 12}},        {IDC_LEVEL, {10, 248, 60, 12}},
      {IDC_PASS, {80, 248, 50, 15}},
  };
  for (const Placement& placement : placements) {
    // Controls are found by object name, which is the resource id in decimal.
    const QWidget* control = shown.client()->findChild<QWidget*>(QString::number(placement.id));
    ASSERT_NE(control, nullptr) << placement.id;
    EXPECT_EQ(control->geometry(), zoomed(placement.rect, zoom)) << placement.id;
  }
}

TEST_P(Geometry, CellsAre29PixelsAtA28PixelPitch) {
  const int zoom = GetParam();
  ShownDialog shown(zoom);
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const QRect expected(28 * (col - 1), 28 * (row - 1), 29, 29);
      EXPECT_EQ(shown.cell(row, col)->geometry(), zoomed(expected, zoom)) << row << "," << col;
    }
  }
  // Repeats the last cell in plain numbers, so that the formula above is not its own only witness.
  EXPECT_EQ(shown.cell(8, 8)->geometry(), zoomed(QRect(196, 196, 29, 29), zoom));
}

TEST_P(Geometry, NeighbouringCellsShareOneColumnOfPixels) {
  const int zoom = GetParam();
  ShownDialog shown(zoom);
  const QRect last = shown.cell(8, 8)->geometry();
  const QRect before = shown.cell(8, 7)->geometry();
  EXPECT_EQ(last.left(), 196 * zoom);
  // 196 + 29 = 225 is the first column past the cell, so its last pixel is 224 at zoom 1 and 449
  // at zoom 2.
  EXPECT_EQ(last.right(), 225 * zoom - 1);
  EXPECT_EQ(before.left(), 168 * zoom);
  // Logical pixel column 196 is in both cells, and the later one is on top.
  EXPECT_EQ(before.right(), 197 * zoom - 1);
  EXPECT_EQ(shown.client()->childAt(196 * zoom, 200 * zoom), shown.cell(8, 8));
  EXPECT_EQ(shown.client()->childAt(197 * zoom - 1, 200 * zoom), shown.cell(8, 8));
  EXPECT_EQ(shown.client()->childAt(196 * zoom - 1, 200 * zoom), shown.cell(8, 7));
}

INSTANTIATE_TEST_SUITE_P(Zoom, Geometry, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
}  // namespace morvo::test
