/*
 * Draws the board's cell pictures by formula. Each starts as a field with a frame around it; the
 * disc cells then get an ellipse whose pixels are coloured by their distance from a point of
 * light, and the hint cell gets a small dot. Shading takes two steps: lightAt turns a distance
 * into an amount, and mix turns that amount into a colour between two ends.
 */
#include "cell_bitmaps.h"

#include <algorithm>
#include <cmath>

namespace morvo::resgen {

namespace {

constexpr Rgb kDiscFrame = {132, 132, 132};
constexpr Rgb kDarkField = {225, 222, 225};
constexpr Rgb kLightField = {231, 222, 231};
constexpr Rgb kEmptyFrame = {128, 128, 128};
constexpr Rgb kEmptyField = {221, 225, 227};

constexpr Rgb kDarkDiscShadow = {56, 56, 56};
constexpr Rgb kDarkDiscLit = {150, 150, 150};
constexpr Rgb kLightDiscBody = {240, 232, 160};
constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kHintDot = {128, 128, 128};
constexpr Rgb kHintDotShadow = {192, 192, 192};

// Pixel bounds of a disc, the right and bottom ones exclusive.
struct DiscBounds {
  int left;
  int top;
  int right;
  int bottom;
};
// Both discs are centred on (15, 13.5), half a pixel right of and one pixel above the middle of
// the cell, so the lit points lie 5 and 4 pixels below the discs' middle.
constexpr DiscBounds kDarkDisc = {7, 5, 23, 22};
constexpr DiscBounds kLightDisc = {6, 5, 24, 22};

// Where the light falls on a disc: below its middle.
constexpr double kLitX = 15.0;
constexpr double kDarkLitY = 18.5;
constexpr double kLightLitY = 17.5;

IndexedImage framedField(Rgb frame, Rgb field) {
  // The palette starts empty, so the field colour gets index 0 and the frame colour index 1.
  IndexedImage image(kCellSize, kCellSize, {}, field);
  const int last = kCellSize - 1;
  for (int i = 0; i < kCellSize; ++i) {
    image.set(i, 0, frame);
    image.set(i, last, frame);
    image.set(0, i, frame);
    image.set(last, i, frame);
  }
  return image;
}

Rgb mix(Rgb from, Rgb to, double amount) {
  // The subtraction is done in int, so a channel can fall as well as rise. An `amount` from 0 to 1
  // keeps the result between the two ends, and so within a byte.
  const auto channel = [amount](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * amount));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// How much light a pixel centre gets, in `steps` even steps from 0 to 1.
double lightAt(double x, double y, double litY, double reach, int steps) {
  const double distance = std::hypot(x - kLitX, y - litY);
  const double light = std::clamp(1.0 - distance / reach, 0.0, 1.0);
  // Rounding limits a disc to `steps` + 1 shades, which keeps the palette short. With a reach of
  // 11 and 6 steps, a distance of 4 gives 0.64, which becomes 4/6.
  return std::round(light * steps) / steps;
}

// Fills the ellipse inscribed in `bounds`, shading each pixel by its centre.
template <typename Shade>
void drawDisc(IndexedImage &image, DiscBounds bounds, Shade shade) {
  const double centreX = (bounds.left + bounds.right) / 2.0;
  const double centreY = (bounds.top + bounds.bottom) / 2.0;
  const double radiusX = (bounds.right - bounds.left) / 2.0;
  const double radiusY = (bounds.bottom - bounds.top) / 2.0;
  for (int y = bounds.top; y < bounds.bottom; ++y) {
    for (int x = bounds.left; x < bounds.right; ++x) {
      // Testing pixel centres keeps the disc symmetric: with centre 15, columns 7 and 22 both lie
      // 7.5 away.
      const double px = x + 0.5;
      const double py = y + 0.5;
      const double dx = (px - centreX) / radiusX;
      const double dy = (py - centreY) / radiusY;
      if (dx * dx + dy * dy <= 1.0) image.set(x, y, shade(px, py));
    }
  }
}

}  // namespace

IndexedImage darkCell() {
  IndexedImage image = framedField(kDiscFrame, kDarkField);
  drawDisc(image, kDarkDisc, [](double x, double y) {
    return mix(kDarkDiscShadow, kDarkDiscLit, lightAt(x, y, kDarkLitY, 11.0, 6));
  });
  return image;
}

IndexedImage lightCell() {
  IndexedImage image = framedField(kDiscFrame, kLightField);
  drawDisc(image, kLightDisc, [](double x, double y) {
    return mix(kLightDiscBody, kWhite, lightAt(x, y, kLightLitY, 6.0, 4));
  });
  return image;
}

IndexedImage emptyCell() { return framedField(kEmptyFrame, kEmptyField); }

IndexedImage hintCell() {
  IndexedImage image = framedField(kEmptyFrame, kEmptyField);
  // 29 columns have no middle pair, so the two-pixel dot sits half a pixel right of the middle.
  for (int x : {14, 15}) {
    image.set(x, 13, kHintDot);
    image.set(x, 14, kHintDot);
    image.set(x, 15, kHintDotShadow);
  }
  return image;
}

}  // namespace morvo::resgen
