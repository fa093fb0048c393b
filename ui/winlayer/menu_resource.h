#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "layout/command_bar.h"

namespace morvo {

struct MenuItem {
  QString text;
  int commandId;
  QString name;              // the command's symbol, such as "ID_GAME_NEWGAME"
  QList<QKeySequence> keys;  // the keys that choose it from anywhere in the window
  // The English with its accelerator where it is not the first letter
  // ("Re&view Game"); empty otherwise.
  QString marked;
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

using layout::CommandBarButton;
using layout::CommandBarDefinition;

// layout::parseCommandBar over Qt's bytes.
std::optional<CommandBarDefinition> parseCommandBar(const QByteArray& bytes);

}  // namespace morvo
