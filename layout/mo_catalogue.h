#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/text_catalogue.h"

namespace morvo::layout {

// The translations of a compiled gettext catalogue (a .mo file: its magic
// number in either byte order, the count of texts, and the offsets of the
// tables of English texts and of their translations, each entry a length
// and an offset). The header entry (empty English) and empty translations
// are left out. Nothing when the bytes are not such a file or any length or
// offset points outside them.
std::optional<TextCatalogue> parseMoCatalogue(std::span<const std::uint8_t> bytes);

}  // namespace morvo::layout
