#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace morvo {

struct MenuItem {
  QString text;
  int commandId;
  QString name;  // the command's symbol, such as "ID_GAME_NEWGAME"
};

struct MenuPopup {
  QString text;
  std::vector<MenuItem> items;
};

struct MenuResource {
  std::vector<MenuPopup> popups;
};

// Reads a menu from its JSON form; nothing if the text is not one.
std::optional<MenuResource> parseMenu(const QByteArray& json);

// One button of a command bar definition, word by word.
struct CommandBarButton {
  int imageIndex;
  int commandId;
  int state;
  int style;
  int captionStringId;
  int unused;
  int popupIndex;
};

// The buttons with which a command bar shows a menu's popups.
struct CommandBarDefinition {
  int menuId;
  std::vector<CommandBarButton> buttons;
};

// Reads the binary definition: 16-bit little-endian words, the menu id, the
// number of buttons, then seven words per button. Nothing if the size is wrong.
std::optional<CommandBarDefinition> parseCommandBar(const QByteArray& bytes);

}  // namespace morvo
