#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace morvo::cli {

// Reads "--threads N" at args[index] and args[index + 1], advancing index
// past them. Reports a missing or bad count on `err` for `command`.
std::optional<int> readThreadsOption(std::span<const std::string_view> args, std::size_t& index,
                                     std::string_view command, std::ostream& err);

}  // namespace morvo::cli
