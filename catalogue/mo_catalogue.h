#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace morvo::catalogue {

// Translations keyed by their English, the form the engine installs.
using Translations = std::map<std::string, std::string, std::less<>>;

// The largest compiled catalogue read: hundreds of times the game's own.
inline constexpr std::size_t kMaxCatalogueBytes = std::size_t{1} << 20;

// The translations of a compiled gettext catalogue (a .mo file: its magic
// number in either byte order, the count of texts, and the offsets of the
// tables of English texts and of their translations, each entry a length
// and an offset). The header entry (empty English), empty translations and
// pairs that are not both UTF-8 are left out. Nothing when the bytes are not
// such a file, are more than kMaxCatalogueBytes, any length or offset points
// outside them, or the texts' lengths add up to more than the file (texts
// that share bytes, which msgfmt never writes): so the catalogue is never
// larger than its file, and reading it takes time in proportion to it.
std::optional<Translations> parseMoCatalogue(std::span<const std::uint8_t> bytes);

}  // namespace morvo::catalogue
