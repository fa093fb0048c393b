#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace morvo::layout {

// One button of a command bar definition, word by word.
struct CommandBarButton {
  int imageIndex;
  int commandId;
  int state;
  int style;
  int captionStringId;
  int unused;
  int popupIndex;

  bool operator==(const CommandBarButton&) const = default;
};

// The buttons with which a command bar shows a menu's popups.
struct CommandBarDefinition {
  int menuId;
  std::vector<CommandBarButton> buttons;
};

// Reads the binary definition: 16-bit little-endian words, the menu id, the
// number of buttons, then seven words per button. Nothing if the size is wrong.
std::optional<CommandBarDefinition> parseCommandBar(std::span<const std::uint8_t> bytes);

}  // namespace morvo::layout
