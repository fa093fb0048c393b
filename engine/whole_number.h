#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace morvo {

// `text` read as a whole number from `smallest` to `largest`, all of it
// digits (an optional minus sign first); nullopt for anything else.
inline std::optional<int> wholeNumberFromText(std::string_view text, int smallest,
                                              int largest = std::numeric_limits<int>::max()) {
  int value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last || value < smallest || value > largest)
    return std::nullopt;
  return value;
}

}  // namespace morvo
