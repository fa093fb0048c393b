#include "mo_catalogue.h"

#include <string_view>

namespace morvo::catalogue {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

class MoReader {
 public:
  explicit MoReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The 32-bit word at `offset`, in the file's byte order once it is known.
  std::optional<std::uint32_t> word(std::uint64_t offset) const {
    if (offset + 4 > bytes_.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int shift = littleEndian_ ? 8 * i : 8 * (3 - i);
      value |= std::uint32_t{bytes_[offset + static_cast<std::uint64_t>(i)]} << shift;
    }
    return value;
  }

  bool readMagic() {
    const std::optional<std::uint32_t> magic = word(0);
    if (magic == kMagicSwapped) littleEndian_ = false;
    return magic == kMagic || magic == kMagicSwapped;
  }

  // Entry `index` of the table at `table`: a length and an offset, the text
  // ending in a NUL that the length leaves out. A text of plural forms keeps
  // its first.
  std::optional<std::string_view> text(std::uint64_t table, std::uint32_t index) const {
    const std::uint64_t entry = table + std::uint64_t{index} * 8;
    const std::optional<std::uint32_t> length = word(entry);
    const std::optional<std::uint32_t> offset = word(entry + 4);
    if (!length || !offset || std::uint64_t{*offset} + *length + 1 > bytes_.size()) {
      return std::nullopt;
    }
    const std::string_view whole(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
    return whole.substr(0, whole.find('\0'));
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool littleEndian_ = true;
};

}  // namespace

std::optional<Translations> parseMoCatalogue(std::span<const std::uint8_t> bytes) {
  MoReader reader(bytes);
  if (!reader.readMagic()) return std::nullopt;
  const std::optional<std::uint32_t> revision = reader.word(4);
  const std::optional<std::uint32_t> count = reader.word(8);
  const std::optional<std::uint32_t> englishTable = reader.word(12);
  const std::optional<std::uint32_t> translationTable = reader.word(16);
  if (!revision || (*revision >> 16) > 1 || !count || !englishTable || !translationTable) {
    return std::nullopt;
  }
  Translations catalogue;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::optional<std::string_view> english = reader.text(*englishTable, i);
    const std::optional<std::string_view> translation = reader.text(*translationTable, i);
    if (!english || !translation) return std::nullopt;
    if (english->empty() || translation->empty()) continue;
    catalogue.emplace(*english, *translation);
  }
  return catalogue;
}

}  // namespace morvo::catalogue
