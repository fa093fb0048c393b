#pragma once

#include <cstdint>
#include <vector>

#include "indexed_image.h"

namespace morvo::resgen {

// A PNG file of the picture enlarged `scale` times with each pixel kept a
// sharp square: a palette of the colours it uses (a clear one first for
// its transparent pixels), with as few bits a pixel as they need.
std::vector<std::uint8_t> pngFile(const IndexedImage &image, int scale);

}  // namespace morvo::resgen
