#pragma once

#include <cstdint>
#include <vector>

#include "indexed_image.h"

namespace morvo::resgen {

// An uncompressed 8-bit BMP file: file header, 40-byte info header, a palette
// of 256 entries (unused ones black), rows bottom-up padded to four bytes.
std::vector<std::uint8_t> bmpFile(const IndexedImage &image);

}  // namespace morvo::resgen
