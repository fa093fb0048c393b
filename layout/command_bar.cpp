/*
 * Decodes a command bar definition, checking its size in full before any button is read; the word
 * readers themselves check no bounds.
 */
#include "command_bar.h"

namespace morvo::layout {

namespace {

constexpr std::size_t kWordsPerButton = 7;

int wordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
  // The bytes widen to int before the shift, so a word is 0 to 65535, never negative: 06 80 gives
  // 32774.
  return bytes[2 * index] | (bytes[2 * index + 1] << 8);
}

CommandBarButton buttonAt(std::span<const std::uint8_t> bytes, std::size_t first) {
  return {wordAt(bytes, first),     wordAt(bytes, first + 1), wordAt(bytes, first + 2),
          wordAt(bytes, first + 3), wordAt(bytes, first + 4), wordAt(bytes, first + 5),
          wordAt(bytes, first + 6)};
}

}  // namespace

std::optional<CommandBarDefinition> parseCommandBar(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) return std::nullopt;
  const auto buttons = static_cast<std::size_t>(wordAt(bytes, 1));
  // Three buttons need exactly 2 * (2 + 7 * 3) = 46 bytes.
  if (bytes.size() != 2 * (2 + kWordsPerButton * buttons)) return std::nullopt;
  CommandBarDefinition definition{wordAt(bytes, 0), {}};
  for (std::size_t b = 0; b < buttons; ++b) {
    definition.buttons.push_back(buttonAt(bytes, 2 + kWordsPerButton * b));
  }
  return definition;
}

}  // namespace morvo::layout
