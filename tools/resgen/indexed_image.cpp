/*
 * Keeps pixels as palette indexes, row after row, and only ever appends to the palette, so indexes
 * stored earlier stay valid when a new colour arrives.
 */
#include "indexed_image.h"

#include <algorithm>
#include <utility>

namespace morvo::resgen {

IndexedImage::IndexedImage(int width, int height, std::vector<Rgb> palette, Rgb fill)
    : width_(width),
      height_(height),
      palette_(std::move(palette)),
      pixels_(static_cast<std::size_t>(width * height)),
      transparent_(static_cast<std::size_t>(width * height), false) {
  std::fill(pixels_.begin(), pixels_.end(), paletteIndex(fill));
}

void IndexedImage::set(int x, int y, Rgb color) { pixels_[offset(x, y)] = paletteIndex(color); }

// The pixel keeps its colour index; the icon and PNG writers check this flag before using it.
void IndexedImage::setTransparent(int x, int y) { transparent_[offset(x, y)] = true; }

std::uint8_t IndexedImage::paletteIndex(Rgb color) {
  const auto found = std::find(palette_.begin(), palette_.end(), color);
  if (found != palette_.end()) return static_cast<std::uint8_t>(found - palette_.begin());
  palette_.push_back(color);
  // Indexes are single bytes, so a picture can have at most 256 palette entries.
  return static_cast<std::uint8_t>(palette_.size() - 1);
}

}  // namespace morvo::resgen
