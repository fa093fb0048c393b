#pragma once

#include <cstdint>
#include <vector>

#include "indexed_image.h"

namespace morvo::resgen {

// A PNG file of the picture enlarged `scale` times with each pixel kept a
// sharp square, in RGBA with the transparent pixels clear. Its data is
// stored uncompressed: these pictures are tiny.
std::vector<std::uint8_t> pngFile(const IndexedImage &image, int scale);

}  // namespace morvo::resgen
