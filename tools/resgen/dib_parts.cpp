/*
 * Writes the header and palette in little-endian order; nothing here tracks positions, so callers
 * must write header, palette and rows in that sequence.
 */
#include "dib_parts.h"

namespace morvo::resgen {

std::uint32_t paddedRowBytes(int width, int bitsPerPixel) {
  const int bits = width * bitsPerPixel;
  // Rounds up to whole 32-bit words: 29 pixels at 8 bits are 232 bits, so 8 words or 32 bytes.
  return static_cast<std::uint32_t>((bits + 31) / 32 * 4);
}

void writeInfoHeader(ByteBuffer &out, const InfoHeader &header) {
  out.le32(kInfoHeaderSize);
  out.le32(static_cast<std::uint32_t>(header.width));
  out.le32(static_cast<std::uint32_t>(header.height));
  out.le16(1);  // planes
  out.le16(static_cast<unsigned>(header.bitsPerPixel));
  out.le32(0);  // uncompressed
  out.le32(header.imageBytes);
  out.le32(0);  // no resolution given
  out.le32(0);
  out.le32(header.colorsUsed);
  out.le32(0);  // all colours important
}

void writePalette(ByteBuffer &out, const std::vector<Rgb> &palette, int entries) {
  // The number of quads must not depend on the palette's length, as bmpFile counts on it for its
  // pixel offset.
  for (int i = 0; i < entries; ++i) {
    const Rgb color = i < static_cast<int>(palette.size()) ? palette[i] : Rgb{0, 0, 0};
    out.u8(color.b);
    out.u8(color.g);
    out.u8(color.r);
    out.u8(0);
  }
}

}  // namespace morvo::resgen
