#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "dialog_template.h"
#include "menu_resource.h"

namespace morvo {

// The program's resources, compiled in with Qt's resource system and found
// by kind and id (":/res/bitmap/129"). A resource that is missing loads as a
// null picture, an empty string or nothing.
QPixmap loadBitmap(int id);
QIcon loadIcon(int id);
QString loadString(int id);
std::optional<DialogTemplate> loadDialogTemplate(int id);
std::optional<MenuResource> loadMenu(int id);
std::optional<CommandBarDefinition> loadCommandBar(int id);

// The version block: the version numbers and the descriptive strings of the
// one string table it holds.
struct VersionInfo {
  std::array<int, 4> fileVersion;
  std::array<int, 4> productVersion;
  int targetOs;
  int fileType;
  int fileFlags;
  QString language;  // language and code page, such as "040904B0"
  std::vector<std::pair<QString, QString>> strings;
};
std::optional<VersionInfo> loadVersionInfo();

// "1.0.0.1" for {1, 0, 0, 1}.
QString versionText(const std::array<int, 4>& version);

}  // namespace morvo
