/*
 * Lays the file out in one forward pass, so every size is worked out first: the file size and
 * pixel offset stand in front of the parts they measure.
 */
#include "bmp_file.h"

#include "byte_buffer.h"
#include "dib_parts.h"

namespace morvo::resgen {

namespace {

constexpr int kPaletteEntries = 256;
constexpr std::uint32_t kFileHeaderSize = 14;

}  // namespace

std::vector<std::uint8_t> bmpFile(const IndexedImage &image) {
  const std::uint32_t rowBytes = paddedRowBytes(image.width(), 8);
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(image.height());
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteEntries * 4;

  ByteBuffer out;
  out.u8('B');
  out.u8('M');
  // For a 29 x 29 picture, rows take 32 bytes and the pixels 928; with the pixel offset of 1078
  // that makes 2006.
  out.le32(pixelOffset + pixelBytes);
  out.le32(0);  // reserved
  out.le32(pixelOffset);
  writeInfoHeader(out, {image.width(), image.height(), 8, pixelBytes, kPaletteEntries});
  writePalette(out, image.palette(), kPaletteEntries);
  writeRows(out, image, 8, [&image](int x, int y) { return image.index(x, y); });
  return out.bytes();
}

}  // namespace morvo::resgen
