#pragma once

#include <array>
#include <string_view>

#include "layout/rect.h"

namespace morvo::layout {

// The families of the font that stands in for every template font, best
// first: the desktop's is the first; the page falls back to the others.
inline constexpr std::array<std::string_view, 3> kDialogFontFamilies = {
    "DejaVu Sans Condensed", "Roboto Condensed", "Arial Narrow"};

// The pixel size of the font that stands in for a template font of
// `points`: 9 pixels for the handheld's 8 points, at least 1.
int dialogFontPixels(int points);

// The letters whose average width is a font's horizontal base unit.
inline constexpr std::string_view kBaseUnitLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Dialog base units of a font, in pixels: from the advance of
// kBaseUnitLetters, the average letter width rounded; and the font's height.
Size dialogBaseUnits(int lettersAdvance, int fontHeight);

// Dialog units to pixels at zoom 1, rounded to the nearest pixel: a
// horizontal unit is a quarter of the base width, a vertical one an eighth
// of the base height.
Rect unitsToPixels(const Rect& units, Size baseUnits);

}  // namespace morvo::layout
