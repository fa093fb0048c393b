// The high-contrast look, as the real window draws it: each disc and the dot
// stand out from the cell by at least 3:1 (so in grey as well), with an
// outline, and the dot is large.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/look_settings.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// The contrast ratio of two colours, from their relative luminance.
double luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The cell pictures of a window in the high-contrast look, by the cell's
// own pixels.
class HighContrast : public testing::TestWithParam<int> {
 protected:
  HighContrast() {
    setLookSettings({.highContrast = true});
    shown_ = std::make_unique<ShownDialog>(GetParam());
    setLookSettings({});
  }
  QColor pixel(int row, int col, int x, int y) const {
    const QImage image = shown_->cell(row, col)->grab().toImage();
    const int scale = GetParam() * static_cast<int>(image.devicePixelRatio());
    return image.pixelColor(x * scale, y * scale);
  }

  std::unique_ptr<ShownDialog> shown_;
};

// At the start: d4 light, e4 dark, d3 a legal move, a1 empty.
TEST_P(HighContrast, DiscsStandOutFromTheCellWithAnOutline) {
  const QColor cell = pixel(1, 1, 14, 13);
  EXPECT_EQ(pixel(4, 4, 3, 3), cell);
  for (const auto& [col, what] : {std::pair{4, "light"}, std::pair{5, "dark"}}) {
    const QColor fill = pixel(4, col, 14, 13);
    EXPECT_GE(contrast(fill, cell), 3.0) << what;
    // From the cell's left edge to the disc: the first colour that is not
    // the cell's is the outline, unlike the disc's own.
    QColor outline = cell;
    for (int x = 1; x < 14 && outline == cell; ++x) outline = pixel(4, col, x, 13);
    EXPECT_NE(outline, cell) << what;
    EXPECT_NE(outline, fill) << what;
  }
}

TEST_P(HighContrast, TheDotIsLargeAndStandsOut) {
  const QColor cell = pixel(1, 1, 14, 13);
  int dotPixels = 0;
  QColor dot = cell;
  for (int y = 2; y < 27; ++y) {
    for (int x = 2; x < 27; ++x) {
      const QColor colour = pixel(3, 4, x, y);
      if (colour == cell) continue;
      ++dotPixels;
      if (contrast(colour, cell) > contrast(dot, cell)) dot = colour;
    }
  }
  EXPECT_GE(dotPixels, 40) << "the usual dot has 6";
  EXPECT_GE(contrast(dot, cell), 3.0);
}

INSTANTIATE_TEST_SUITE_P(Zoom, HighContrast, testing::Values(1, 2));

}  // namespace
}  // namespace morvo::test
