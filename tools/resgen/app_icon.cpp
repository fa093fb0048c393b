/*
 * Draws the program's icons pixel by pixel from letter patterns, a disc formula and a character
 * map. The big icon is composed of glyphs and discs, and the maskable one is a larger canvas with
 * the big one copied into its middle. The small icon is painted on its own from the map. All share
 * one palette, which holds each colour drawn here.
 */
#include "app_icon.h"

#include <array>
#include <string_view>

namespace morvo::resgen {

namespace {

constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kBlue = {0, 0, 255};
constexpr Rgb kYellow = {255, 255, 0};
constexpr Rgb kCyan = {0, 255, 255};
constexpr Rgb kWhite = {255, 255, 255};

// Capital letters of five by seven pixels.
using Glyph = std::array<std::string_view, 7>;
constexpr Glyph kLetterM = {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"};
constexpr Glyph kLetterO = {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."};
constexpr Glyph kLetterR = {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"};
constexpr Glyph kLetterV = {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."};
constexpr int kGlyphWidth = 5;
// One blank column separates the letters. The five start at columns 2, 8, 14, 20 and 26, and the
// last ends at 30, inside the 32 pixels.
constexpr int kGlyphAdvance = 6;
constexpr int kNameLeft = 2;
constexpr int kNameTop = 2;

constexpr int kDiscDiameter = 9;
constexpr int kDiscsLeft = 6;
constexpr int kDiscsTop = 12;
// Leaves 2 pixels between discs of 9. The second row starts at 12 + 11 = 23 and ends at 31, the
// last row of the big icon.
constexpr int kDiscPitch = 11;

void drawGlyph(IndexedImage &image, const Glyph &glyph, int left, int top) {
  for (int y = 0; y < static_cast<int>(glyph.size()); ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      if (glyph[y][x] == 'X') image.set(left + x, top + y, kBlack);
    }
  }
}

// A disc of kDiscDiameter pixels; a hollow one keeps only its rim.
void drawDisc(IndexedImage &image, int left, int top, bool filled) {
  const double radius = kDiscDiameter / 2.0;
  // A hollow disc has a hole of radius 4.5 - 1.5 = 3; with 0 the lower bound below holds for each
  // pixel.
  const double hole = filled ? 0.0 : radius - 1.5;
  for (int y = 0; y < kDiscDiameter; ++y) {
    for (int x = 0; x < kDiscDiameter; ++x) {
      // Distances run from the pixel's centre. In the middle row x = 0 gives dx = -4 and x = 1
      // gives -3, both painted; x = 2 gives -2, whose square 4 is below 9 and stays blank in a
      // hollow disc.
      const double dx = x + 0.5 - radius;
      const double dy = y + 0.5 - radius;
      const double squared = dx * dx + dy * dy;
      if (squared <= radius * radius && squared >= hole * hole) {
        image.set(left + x, top + y, kBlack);
      }
    }
  }
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::vector<Rgb> &iconPalette() {
  static const std::vector<Rgb> palette = {
      {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
      {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
      {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
  };
  return palette;
}

IndexedImage bigIcon() {
  IndexedImage image(32, 32, iconPalette(), kWhite);
  const Glyph *name[] = {&kLetterM, &kLetterO, &kLetterR, &kLetterV, &kLetterO};
  int left = kNameLeft;
  for (const Glyph *letter : name) {
    drawGlyph(image, *letter, left, kNameTop);
    left += kGlyphAdvance;
  }
  // The starting arrangement: hollow discs on one diagonal, filled on the
  // other.
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      // row != col fills the top right and bottom left discs.
      drawDisc(image, kDiscsLeft + col * kDiscPitch, kDiscsTop + row * kDiscPitch, row != col);
    }
  }
  return image;
}

IndexedImage maskableIcon() {
  const IndexedImage big = bigIcon();
  // Half of 32 is 16, so the picture covers pixels 16 to 47 of a 64-pixel square, with a white
  // margin all round.
  const int left = big.width() / 2;
  const int top = big.height() / 2;
  IndexedImage image(2 * big.width(), 2 * big.height(), iconPalette(), kWhite);
  for (int y = 0; y < big.height(); ++y) {
    for (int x = 0; x < big.width(); ++x) image.set(left + x, top + y, big.color(x, y));
  }
  return image;
}

IndexedImage smallIcon() {
  // A window: black outline, blue title bar, a white body holding a cyan
  // panel and a yellow one; the outermost ring of pixels is transparent.
  constexpr std::string_view rows[16] = {
      "................", ".KKKKKKKKKKKKKK.", ".KBBBBBBBBBBBBK.", ".KBBBBBBBBBBBBK.",
      ".KKKKKKKKKKKKKK.", ".KWWWWWWWWWWWWK.", ".KWCCCCWWYYYYWK.", ".KWCCCCWWYYYYWK.",
      ".KWCCCCWWYYYYWK.", ".KWCCCCWWYYYYWK.", ".KWWWWWWWWWWWWK.", ".KWKKKKKKKKKKWK.",
      ".KWWWWWWWWWWWWK.", ".KWKKKKKKKWWWWK.", ".KWWWWWWWWWWWWK.", ".KKKKKKKKKKKKKK.",
  };
  IndexedImage image(16, 16, iconPalette(), kBlack);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      switch (rows[y][x]) {
        case 'K': image.set(x, y, kBlack); break;
        case 'B': image.set(x, y, kBlue); break;
        case 'W': image.set(x, y, kWhite); break;
        case 'C': image.set(x, y, kCyan); break;
        case 'Y': image.set(x, y, kYellow); break;
        default: image.setTransparent(x, y); break;
      }
    }
  }
  return image;
}

}  // namespace morvo::resgen
