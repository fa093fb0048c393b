#include "png_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "byte_buffer.h"

namespace morvo::resgen {

namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kMaxStoredBlock = 65535;

// Adds `bytes` to a running CRC-32 (start with 0).
std::uint32_t crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc ^= 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::vector<std::uint8_t> &bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void writeChunk(ByteBuffer &out, std::string_view type, const std::vector<std::uint8_t> &data) {
  const auto typeBytes = std::as_bytes(std::span(type));
  const std::span<const std::uint8_t> typeSpan(
      reinterpret_cast<const std::uint8_t *>(typeBytes.data()), typeBytes.size());
  out.be32(static_cast<std::uint32_t>(data.size()));
  for (std::uint8_t byte : typeSpan) out.u8(byte);
  out.append(data);
  out.be32(crc32(crc32(0, typeSpan), data));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t> &data) {
  ByteBuffer out;
  out.u8(0x78);
  out.u8(0x01);
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kMaxStoredBlock, data.size() - at);
    const bool last = at + length == data.size();
    out.u8(last ? 1 : 0);
    out.le16(static_cast<unsigned>(length));
    out.le16(static_cast<unsigned>(~length & 0xFFFF));
    out.append({data.begin() + static_cast<std::ptrdiff_t>(at),
                data.begin() + static_cast<std::ptrdiff_t>(at + length)});
    at += length;
  } while (at < data.size());
  out.be32(adler32(data));
  return out.bytes();
}

// Filter byte 0 before each row, then red, green, blue and alpha per pixel.
std::vector<std::uint8_t> scanlines(const IndexedImage &image, int scale) {
  ByteBuffer out;
  for (int y = 0; y < image.height() * scale; ++y) {
    out.u8(0);
    for (int x = 0; x < image.width() * scale; ++x) {
      const int sx = x / scale;
      const int sy = y / scale;
      const bool clear = image.transparent(sx, sy);
      const Rgb color = clear ? Rgb{0, 0, 0} : image.color(sx, sy);
      out.u8(color.r);
      out.u8(color.g);
      out.u8(color.b);
      out.u8(clear ? 0 : 255);
    }
  }
  return out.bytes();
}

}  // namespace

std::vector<std::uint8_t> pngFile(const IndexedImage &image, int scale) {
  ByteBuffer header;
  header.be32(static_cast<std::uint32_t>(image.width() * scale));
  header.be32(static_cast<std::uint32_t>(image.height() * scale));
  header.u8(8);  // bits per channel
  header.u8(6);  // RGBA
  header.u8(0);  // deflate
  header.u8(0);  // adaptive filtering
  header.u8(0);  // not interlaced

  ByteBuffer out;
  for (std::uint8_t byte : kSignature) out.u8(byte);
  writeChunk(out, "IHDR", header.bytes());
  writeChunk(out, "IDAT", zlibStored(scanlines(image, scale)));
  writeChunk(out, "IEND", {});
  return out.bytes();
}

}  // namespace morvo::resgen
