#pragma once

#include <cstdint>
#include <vector>

namespace morvo::resgen {

struct Rgb {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  bool operator==(const Rgb &) const = default;
};

// A palette picture, row 0 at the top, with a transparency flag per pixel
// for the icon masks. Setting a colour that is not yet in the palette adds it.
class IndexedImage {
 public:
  IndexedImage(int width, int height, std::vector<Rgb> palette, Rgb fill);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Rgb> &palette() const { return palette_; }
  std::uint8_t index(int x, int y) const { return pixels_[offset(x, y)]; }
  Rgb color(int x, int y) const { return palette_[index(x, y)]; }
  bool transparent(int x, int y) const { return transparent_[offset(x, y)]; }

  void set(int x, int y, Rgb color);
  void setTransparent(int x, int y);

 private:
  int offset(int x, int y) const { return y * width_ + x; }
  std::uint8_t paletteIndex(Rgb color);

  int width_;
  int height_;
  std::vector<Rgb> palette_;
  std::vector<std::uint8_t> pixels_;
  std::vector<bool> transparent_;
};

}  // namespace morvo::resgen
