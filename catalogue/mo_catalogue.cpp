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

  // Whether a table of `count` entries of two words fits at `table`.
  bool tableFits(std::uint64_t table, std::uint32_t count) const {
    return table + std::uint64_t{count} * 8 <= bytes_.size();
  }

  // Entry `index` of the table at `table`: a length and an offset, the text
  // ending in a NUL that the length leaves out. Its bytes, NUL and plural
  // forms included, are counted in `textBytes`.
  std::optional<std::string_view> text(std::uint64_t table, std::uint32_t index,
                                       std::uint64_t& textBytes) const {
    const std::uint64_t entry = table + std::uint64_t{index} * 8;
    const std::optional<std::uint32_t> length = word(entry);
    const std::optional<std::uint32_t> offset = word(entry + 4);
    if (!length || !offset || std::uint64_t{*offset} + *length + 1 > bytes_.size()) {
      return std::nullopt;
    }
    textBytes += std::uint64_t{*length} + 1;
    if (textBytes > bytes_.size()) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool littleEndian_ = true;
};

// A text of plural forms keeps its first.
std::string_view firstForm(std::string_view text) { return text.substr(0, text.find('\0')); }

// The bytes of the UTF-8 sequence that `lead` starts; 0 for no lead byte.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xc2) return 0;
  if (lead < 0xe0) return 2;
  if (lead < 0xf0) return 3;
  return lead < 0xf5 ? 4 : 0;
}

// Whether `text` is UTF-8: no stray, overlong or cut sequence, no surrogate.
bool isUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || at + length > text.size()) return false;
    std::uint32_t code = lead & (0xff >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
    at += length;
  }
  return true;
}

}  // namespace

std::optional<Translations> parseMoCatalogue(std::span<const std::uint8_t> bytes) {
  MoReader reader(bytes);
  if (!reader.readMagic()) return std::nullopt;
  const std::optional<std::uint32_t> revision = reader.word(4);
  const std::optional<std::uint32_t> count = reader.word(8);
  const std::optional<std::uint32_t> englishTable = reader.word(12);
  const std::optional<std::uint32_t> translationTable = reader.word(16);
  if (bytes.size() > kMaxCatalogueBytes || !revision || (*revision >> 16) > 1 || !count ||
      !englishTable || !translationTable || !reader.tableFits(*englishTable, *count) ||
      !reader.tableFits(*translationTable, *count)) {
    return std::nullopt;
  }
  Translations catalogue;
  std::uint64_t textBytes = 0;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::optional<std::string_view> english = reader.text(*englishTable, i, textBytes);
    const std::optional<std::string_view> translation =
        reader.text(*translationTable, i, textBytes);
    if (!english || !translation) return std::nullopt;
    const std::string_view key = firstForm(*english);
    const std::string_view shown = firstForm(*translation);
    if (key.empty() || shown.empty() || !isUtf8(key) || !isUtf8(shown)) continue;
    catalogue.emplace(key, shown);
  }
  return catalogue;
}

}  // namespace morvo::catalogue
