#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "engine/levels.h"

namespace morvo::cli {

// Reads "--level LEVEL" at args[index] and args[index + 1], advancing index
// past them. Reports a missing or unknown level on `err` for `command`.
std::optional<Level> readLevelOption(std::span<const std::string_view> args, std::size_t& index,
                                     std::string_view command, std::ostream& err);

}  // namespace morvo::cli
