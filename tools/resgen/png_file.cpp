/*
 * Encodes a picture as a palette PNG. usedColors enlarges it and renumbers its colours in order of
 * first appearance; their count settles the bit depth, with which scanlines packs the indexes into
 * rows for compression. Chunks must go out in the order written here, since PNG wants the header
 * first, the palette before the transparency and both before the pixel data.
 */
#include "png_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "byte_buffer.h"
#include "zlib_stream.h"

namespace morvo::resgen {

namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Adds `bytes` to a running CRC-32 (start with 0).
std::uint32_t crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  // Built on the first call and kept for later ones; entry n holds the effect of eight single-bit
  // steps on the byte n.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // This inversion undoes the one that ended the previous call, so a CRC can be continued:
  // crc32(crc32(0, a), b) equals the CRC of a followed by b.
  crc ^= 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void writeChunk(ByteBuffer &out, std::string_view type, const std::vector<std::uint8_t> &data) {
  const auto typeBytes = std::as_bytes(std::span(type));
  const std::span<const std::uint8_t> typeSpan(
      reinterpret_cast<const std::uint8_t *>(typeBytes.data()), typeBytes.size());
  // The length counts the data alone, while the CRC below covers type and data.
  out.be32(static_cast<std::uint32_t>(data.size()));
  for (std::uint8_t byte : typeSpan) out.u8(byte);
  out.append(data);
  out.be32(crc32(crc32(0, typeSpan), data));
}

// The colours the picture uses, the transparent one first when it has
// transparent pixels, and each pixel's index among them.
struct UsedColors {
  std::vector<Rgb> colors;
  bool firstIsClear = false;
  std::vector<std::uint8_t> pixelIndexes;  // row by row, `scale` times enlarged
};

UsedColors usedColors(const IndexedImage &image, int scale) {
  UsedColors used;
  // Transparency has to be known before any index is handed out, because the clear entry moves all
  // colours up by one.
  for (int y = 0; y < image.height() && !used.firstIsClear; ++y) {
    for (int x = 0; x < image.width(); ++x) used.firstIsClear |= image.transparent(x, y);
  }
  if (used.firstIsClear) used.colors.push_back({0, 0, 0});
  const auto indexOf = [&used](Rgb color) {
    // The search skips the clear entry, which is stored as black; otherwise opaque black pixels
    // would match it and turn transparent.
    const auto first = used.colors.begin() + (used.firstIsClear ? 1 : 0);
    const auto found = std::find(first, used.colors.end(), color);
    // Computed before push_back, which may invalidate the iterators. For a new colour the distance
    // to the end is just the index it is about to get.
    const auto index = static_cast<std::uint8_t>(found - used.colors.begin());
    if (found == used.colors.end()) used.colors.push_back(color);
    return index;
  };
  for (int y = 0; y < image.height() * scale; ++y) {
    for (int x = 0; x < image.width() * scale; ++x) {
      // Integer division repeats each source pixel: at scale 6, columns 6 to 11 all read source
      // column 1.
      const int sx = x / scale;
      const int sy = y / scale;
      used.pixelIndexes.push_back(image.transparent(sx, sy) ? 0 : indexOf(image.color(sx, sy)));
    }
  }
  return used;
}

// The fewest bits per pixel, of those PNG allows, that hold `count` indexes.
int bitsPerPixel(std::size_t count) {
  // Doubling gives 1, 2, 4, 8, so 5 colours need 4 bits. `count` must not exceed 256, or the
  // result would be no valid depth for a palette picture.
  int bits = 1;
  while ((std::size_t{1} << bits) < count) bits *= 2;
  return bits;
}

// Filter byte 0 before each row, then the row's indexes packed from the
// byte's highest bits.
std::vector<std::uint8_t> scanlines(const std::vector<std::uint8_t> &indexes, int width, int bits) {
  ByteBuffer out;
  const int perByte = 8 / bits;
  for (std::size_t row = 0; row < indexes.size(); row += static_cast<std::size_t>(width)) {
    out.u8(0);
    for (int x = 0; x < width; x += perByte) {
      unsigned byte = 0;
      for (int k = 0; k < perByte; ++k) {
        // Each row starts on a new byte, so places past the row's end are filled with 0.
        const unsigned index = x + k < width ? indexes[row + static_cast<std::size_t>(x + k)] : 0;
        // At 2 bits the shifts are 6, 4, 2 and 0, so indexes 1, 2, 3, 0 become 0x6C.
        byte |= index << (8 - bits * (k + 1));
      }
      out.u8(byte);
    }
  }
  return out.bytes();
}

std::vector<std::uint8_t> paletteChunk(const std::vector<Rgb> &colors) {
  ByteBuffer out;
  for (const Rgb &color : colors) {
    out.u8(color.r);
    out.u8(color.g);
    out.u8(color.b);
  }
  return out.bytes();
}

}  // namespace

std::vector<std::uint8_t> pngFile(const IndexedImage &image, int scale) {
  const int width = image.width() * scale;
  const UsedColors used = usedColors(image, scale);
  const int bits = bitsPerPixel(used.colors.size());
  ByteBuffer header;
  header.be32(static_cast<std::uint32_t>(width));
  header.be32(static_cast<std::uint32_t>(image.height() * scale));
  header.u8(static_cast<unsigned>(bits));
  header.u8(3);  // palette
  header.u8(0);  // deflate
  header.u8(0);  // adaptive filtering
  header.u8(0);  // not interlaced

  ByteBuffer out;
  for (std::uint8_t byte : kSignature) out.u8(byte);
  writeChunk(out, "IHDR", header.bytes());
  writeChunk(out, "PLTE", paletteChunk(used.colors));
  // One alpha byte of 0 covers index 0, the clear entry; palette entries without an alpha byte
  // count as opaque.
  if (used.firstIsClear) writeChunk(out, "tRNS", {0});
  // Must equal the row length scanlines produces, filter byte included, so that the compressor
  // compares each byte with the one right above it. A row of 512 pixels at 4 bits takes 1 + 256 =
  // 257 bytes.
  const std::size_t rowBytes = 1 + (static_cast<std::size_t>(width) * bits + 7) / 8;
  writeChunk(out, "IDAT", zlibCompressed(scanlines(used.pixelIndexes, width, bits), rowBytes));
  writeChunk(out, "IEND", {});
  return out.bytes();
}

}  // namespace morvo::resgen
