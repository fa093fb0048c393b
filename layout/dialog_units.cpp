/*
 * Integer and rounding arithmetic that takes dialog units to pixels by way of a font's base units.
 */
#include "dialog_units.h"

#include <algorithm>
#include <cmath>

namespace morvo::layout {

namespace {

constexpr int kPixelsPerEightPoints = 9;

int scaled(int units, int baseUnit, int unitsPerBase) {
  return static_cast<int>(std::lround(static_cast<double>(units) * baseUnit / unitsPerBase));
}

}  // namespace

// Adding 4 before dividing by 8 rounds to the nearest: 10 points give 94 / 8 = 11.
int dialogFontPixels(int points) { return std::max(1, (points * kPixelsPerEightPoints + 4) / 8); }

Size dialogBaseUnits(int lettersAdvance, int fontHeight) {
  const int letters = static_cast<int>(kBaseUnitLetters.size());
  // Doubling first keeps the half: an advance of 338 over 52 letters is 6.5 and gives 7.
  return {(2 * lettersAdvance / letters + 1) / 2, fontHeight};
}

Rect unitsToPixels(const Rect& units, Size baseUnits) {
  return {scaled(units.x, baseUnits.width, 4), scaled(units.y, baseUnits.height, 8),
          scaled(units.width, baseUnits.width, 4), scaled(units.height, baseUnits.height, 8)};
}

}  // namespace morvo::layout
