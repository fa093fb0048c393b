/*
 * Pins the arithmetic that turns a font's point size and measured letters into base units, and
 * dialog units into pixels, mostly at the values where rounding tips over.
 */
#include "layout/dialog_units.h"

#include <gtest/gtest.h>

namespace morvo::layout {
namespace {

TEST(DialogFontPixels, EightPointsAreNinePixelsAndSizesRoundToTheNearest) {
  // Pixels are points * 9 / 8, so 10 gives 11.25 and then 11; size 0 still gives one pixel.
  const std::pair<int, int> cases[] = {{8, 9}, {16, 18}, {10, 11}, {9, 10}, {1, 1}, {0, 1}};
  for (const auto& [points, pixels] : cases) EXPECT_EQ(dialogFontPixels(points), pixels) << points;
}

// The average over the 52 letters, rounded half up; the height as measured.
TEST(DialogBaseUnits, AverageTheLettersRoundedToTheNearestPixel) {
  // 285 / 52 is about 5.48 and stays 5, while 286 / 52 is exactly 5.5 and becomes 6.
  const std::pair<int, int> cases[] = {{260, 5}, {285, 5}, {286, 6}, {311, 6}, {312, 6}, {0, 0}};
  for (const auto& [advance, width] : cases) {
    EXPECT_EQ(dialogBaseUnits(advance, 11), (Size{width, 11})) << advance;
  }
}

TEST(UnitsToPixels, AQuarterOfTheWidthAcrossAndAnEighthOfTheHeightDown) {
  EXPECT_EQ(unitsToPixels({4, 8, 40, 16}, {5, 11}), (Rect{5, 11, 50, 22}));
  // 57 * 5 / 4 = 71.25, 139 * 11 / 8 = 191.125, 41 * 5 / 4 = 51.25, 14 * 11 / 8 = 19.25.
  EXPECT_EQ(unitsToPixels({57, 139, 41, 14}, {5, 11}), (Rect{71, 191, 51, 19}));
  // Halves go up: 2 * 5 / 4 = 2.5, 4 * 11 / 8 = 5.5.
  EXPECT_EQ(unitsToPixels({2, 4, 2, 4}, {5, 11}), (Rect{3, 6, 3, 6}));
}

}  // namespace
}  // namespace morvo::layout
