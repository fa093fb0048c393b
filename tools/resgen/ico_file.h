#pragma once

#include <cstdint>
#include <vector>

#include "indexed_image.h"

namespace morvo::resgen {

// An icon file holding each image at 4 bits per pixel in the 16-colour
// palette, with its transparency mask. Transparent pixels are stored black.
std::vector<std::uint8_t> icoFile(const std::vector<IndexedImage> &images);

}  // namespace morvo::resgen
