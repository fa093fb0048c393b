#pragma once

#include <cstdint>
#include <vector>

#include "byte_buffer.h"
#include "indexed_image.h"

namespace morvo::resgen {

// The parts that BMP files and icon images share.
inline constexpr std::uint32_t kInfoHeaderSize = 40;

struct InfoHeader {
  int width;
  int height;  // of the stored rows: an icon image stores picture and mask
  int bitsPerPixel;
  std::uint32_t imageBytes;
  std::uint32_t colorsUsed;
};

// Bytes of one stored row of `width` pixels, padded to a multiple of four.
std::uint32_t paddedRowBytes(int width, int bitsPerPixel);

void writeInfoHeader(ByteBuffer &out, const InfoHeader &header);

// The palette as blue, green, red, 0 quads, filled up with black to `entries`.
void writePalette(ByteBuffer &out, const std::vector<Rgb> &palette, int entries);

// Rows from the bottom up, each packed at `bitsPerPixel` (1, 4 or 8) from the
// values that `value(x, y)` gives, and padded to four bytes.
template <typename Value>
void writeRows(ByteBuffer &out, const IndexedImage &image, int bitsPerPixel, Value value) {
  const std::uint32_t rowBytes = paddedRowBytes(image.width(), bitsPerPixel);
  const int perByte = 8 / bitsPerPixel;
  for (int y = image.height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int x = 0; x < image.width(); ++x) {
      const int shift = 8 - bitsPerPixel * (x % perByte + 1);
      row[x / perByte] = static_cast<std::uint8_t>(row[x / perByte] | (value(x, y) << shift));
    }
    out.append(row);
  }
}

}  // namespace morvo::resgen
