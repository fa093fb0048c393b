/*
 * Builds a directory of fixed-size entries followed by the images they point to. The images are
 * encoded before the directory is written, because an entry needs the byte count of its image and
 * of those before it.
 */
#include "ico_file.h"

#include "byte_buffer.h"
#include "dib_parts.h"

namespace morvo::resgen {

namespace {

constexpr int kColors = 16;
constexpr std::uint32_t kDirectoryHeaderSize = 6;
constexpr std::uint32_t kDirectoryEntrySize = 16;

std::vector<std::uint8_t> iconImage(const IndexedImage &image) {
  const std::uint32_t pictureBytes =
      paddedRowBytes(image.width(), 4) * static_cast<std::uint32_t>(image.height());
  const std::uint32_t maskBytes =
      paddedRowBytes(image.width(), 1) * static_cast<std::uint32_t>(image.height());
  ByteBuffer out;
  // For 32 x 32 the picture takes 512 bytes and the mask 128. A colour count of 0 stands for all
  // 16 that 4 bits can address.
  writeInfoHeader(out, {image.width(), 2 * image.height(), 4, pictureBytes + maskBytes, 0});
  writePalette(out, image.palette(), kColors);
  // Indexes must stay below 16, or they would spill into the neighbouring pixel's bits. Index 0 is
  // black only if the palette begins with black.
  writeRows(out, image, 4,
            [&image](int x, int y) { return image.transparent(x, y) ? 0 : image.index(x, y); });
  writeRows(out, image, 1, [&image](int x, int y) { return image.transparent(x, y) ? 1 : 0; });
  return out.bytes();
}

}  // namespace

std::vector<std::uint8_t> icoFile(const std::vector<IndexedImage> &images) {
  ByteBuffer out;
  out.le16(0);  // reserved
  out.le16(1);  // an icon
  out.le16(static_cast<unsigned>(images.size()));
  std::vector<std::vector<std::uint8_t>> encoded;
  for (const IndexedImage &image : images) encoded.push_back(iconImage(image));
  // The first image follows the whole directory: with two images it starts at 6 + 2 * 16 = 38.
  std::uint32_t offset =
      kDirectoryHeaderSize + kDirectoryEntrySize * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A side of 256 wraps to 0 in this byte, which is how the format expresses 256.
    out.u8(static_cast<unsigned>(images[i].width()));
    out.u8(static_cast<unsigned>(images[i].height()));
    out.u8(kColors);
    out.u8(0);    // reserved
    out.le16(1);  // planes
    out.le16(4);  // bits per pixel
    out.le32(static_cast<std::uint32_t>(encoded[i].size()));
    out.le32(offset);
    offset += static_cast<std::uint32_t>(encoded[i].size());
  }
  for (const auto &image : encoded) out.append(image);
  return out.bytes();
}

}  // namespace morvo::resgen
