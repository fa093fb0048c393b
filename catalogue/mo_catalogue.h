#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace morvo::catalogue {

// Translations keyed by their English, the form the engine installs.
using Translations = std::map<std::string, std::string, std::less<>>;

// The translations of a compiled gettext catalogue (a .mo file: its magic
// number in either byte order, the count of texts, and the offsets of the
// tables of English texts and of their translations, each entry a length
// and an offset). The header entry (empty English) and empty translations
// are left out. Nothing when the bytes are not such a file or any length or
// offset points outside them.
std::optional<Translations> parseMoCatalogue(std::span<const std::uint8_t> bytes);

}  // namespace morvo::catalogue
