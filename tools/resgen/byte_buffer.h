#pragma once

#include <cstdint>
#include <vector>

namespace morvo::resgen {

// Bytes of a file being built, with the integer layouts the formats use.
class ByteBuffer {
 public:
  void u8(unsigned value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
  void le16(unsigned value) {
    u8(value & 0xFF);
    u8((value >> 8) & 0xFF);
  }
  void le32(std::uint32_t value) {
    le16(value & 0xFFFF);
    le16(value >> 16);
  }
  void be32(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) u8((value >> shift) & 0xFF);
  }
  void append(const std::vector<std::uint8_t> &more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
  }
  const std::vector<std::uint8_t> &bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace morvo::resgen
