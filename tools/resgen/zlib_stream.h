#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvo::resgen {

// A zlib stream of `data` in one deflate block with the fixed Huffman codes.
// Repeats are looked for one byte back and one row (`rowBytes`) back, which
// is where an enlarged picture repeats itself.
std::vector<std::uint8_t> zlibCompressed(const std::vector<std::uint8_t> &data,
                                         std::size_t rowBytes);

}  // namespace morvo::resgen
