#include "zlib_stream.h"

#include <algorithm>
#include <array>

#include "byte_buffer.h"

namespace morvo::resgen {

namespace {

constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLengthSymbol = 257;

// The deflate length and distance codes: each code's base value and how
// many extra bits follow it.
struct CodeRange {
  int base;
  int extraBits;
};
constexpr std::array<CodeRange, 29> kLengthCodes = {{
    {3, 0},  {4, 0},  {5, 0},  {6, 0},   {7, 0},   {8, 0},   {9, 0},   {10, 0},  {11, 1},  {13, 1},
    {15, 1}, {17, 1}, {19, 2}, {23, 2},  {27, 2},  {31, 2},  {35, 3},  {43, 3},  {51, 3},  {59, 3},
    {67, 4}, {83, 4}, {99, 4}, {115, 4}, {131, 5}, {163, 5}, {195, 5}, {227, 5}, {258, 0},
}};
constexpr std::array<CodeRange, 30> kDistanceCodes = {{
    {1, 0},     {2, 0},     {3, 0},     {4, 0},      {5, 1},      {7, 1},
    {9, 2},     {13, 2},    {17, 3},    {25, 3},     {33, 4},     {49, 4},
    {65, 5},    {97, 5},    {129, 6},   {193, 6},    {257, 7},    {385, 7},
    {513, 8},   {769, 8},   {1025, 9},  {1537, 9},   {2049, 10},  {3073, 10},
    {4097, 11}, {6145, 11}, {8193, 12}, {12289, 12}, {16385, 13}, {24577, 13},
}};
constexpr std::size_t kMaxDistance = 32768;

// Deflate's bit order: values from their lowest bit, Huffman codes from
// their highest.
class BitWriter {
 public:
  void bits(unsigned value, int count) {
    for (int i = 0; i < count; ++i) bit((value >> i) & 1);
  }
  void huffman(unsigned code, int length) {
    for (int i = length - 1; i >= 0; --i) bit((code >> i) & 1);
  }
  std::vector<std::uint8_t> finish() {
    if (used_ > 0) bytes_.push_back(current_);
    return bytes_;
  }

 private:
  void bit(unsigned value) {
    current_ |= static_cast<std::uint8_t>(value << used_);
    if (++used_ == 8) {
      bytes_.push_back(current_);
      current_ = 0;
      used_ = 0;
    }
  }

  std::vector<std::uint8_t> bytes_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// A literal, a length or the end of the block, in the fixed code.
void writeSymbol(BitWriter &out, int symbol) {
  if (symbol < 144) {
    out.huffman(0x30 + symbol, 8);
  } else if (symbol < 256) {
    out.huffman(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    out.huffman(symbol - 256, 7);
  } else {
    out.huffman(0xC0 + symbol - 280, 8);
  }
}

// The index of the range that holds `value`.
template <std::size_t N>
std::size_t codeOf(const std::array<CodeRange, N> &codes, int value) {
  std::size_t code = N - 1;
  while (codes[code].base > value) --code;
  return code;
}

// A repeat of `length` bytes from `distance` back: the length's symbol, the
// distance's five-bit code, each with its extra bits.
void writeMatch(BitWriter &out, int length, int distance) {
  const std::size_t lengthCode = codeOf(kLengthCodes, length);
  writeSymbol(out, kFirstLengthSymbol + static_cast<int>(lengthCode));
  out.bits(static_cast<unsigned>(length - kLengthCodes[lengthCode].base),
           kLengthCodes[lengthCode].extraBits);
  const std::size_t distanceCode = codeOf(kDistanceCodes, distance);
  out.huffman(static_cast<unsigned>(distanceCode), 5);
  out.bits(static_cast<unsigned>(distance - kDistanceCodes[distanceCode].base),
           kDistanceCodes[distanceCode].extraBits);
}

std::size_t matchLength(const std::vector<std::uint8_t> &data, std::size_t at,
                        std::size_t distance) {
  if (distance == 0 || distance > at || distance > kMaxDistance) return 0;
  const std::size_t limit = std::min(kMaxMatch, data.size() - at);
  std::size_t length = 0;
  while (length < limit && data[at + length] == data[at + length - distance]) ++length;
  return length;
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

}  // namespace

std::vector<std::uint8_t> zlibCompressed(const std::vector<std::uint8_t> &data,
                                         std::size_t rowBytes) {
  BitWriter block;
  block.bits(1, 1);  // the last block
  block.bits(1, 2);  // fixed Huffman codes
  for (std::size_t at = 0; at < data.size();) {
    std::size_t distance = 1;
    std::size_t length = matchLength(data, at, 1);
    if (const std::size_t fromRow = matchLength(data, at, rowBytes); fromRow > length) {
      distance = rowBytes;
      length = fromRow;
    }
    if (length >= kMinMatch) {
      writeMatch(block, static_cast<int>(length), static_cast<int>(distance));
      at += length;
    } else {
      writeSymbol(block, data[at]);
      ++at;
    }
  }
  writeSymbol(block, kEndOfBlock);

  ByteBuffer out;
  out.u8(0x78);  // deflate with a 32 KB window
  out.u8(0x01);  // no preset dictionary; the check bits
  out.append(block.finish());
  out.be32(adler32(data));
  return out.bytes();
}

}  // namespace morvo::resgen
