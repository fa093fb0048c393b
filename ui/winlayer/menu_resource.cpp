/*
 * Converts menu resources from bytes to structures: popups and their items from JSON, and command
 * bars through the layout parser. In the JSON, absent fields become empty or zero, and only a top
 * level that is not an object gives nothing.
 */
#include "menu_resource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>

namespace morvo {

namespace {

MenuPopup menuPopup(const QJsonObject& popup) {
  MenuPopup result{popup["text"].toString(), {}};
  for (const QJsonValue& value : popup["items"].toArray()) {
    const QJsonObject item = value.toObject();
    QList<QKeySequence> keys;
    for (const QJsonValue& key : item["keys"].toArray()) {
      // PortableText reads key names such as "Ctrl+N" the same in every locale.
      keys.push_back(QKeySequence::fromString(key.toString(), QKeySequence::PortableText));
    }
    result.items.push_back({item["text"].toString(), item["id"].toInt(), item["name"].toString(),
                            keys, item["marked"].toString()});
  }
  return result;
}

}  // namespace

std::optional<MenuResource> parseMenu(const QByteArray& json) {
  const QJsonDocument document = QJsonDocument::fromJson(json);
  if (!document.isObject()) return std::nullopt;
  MenuResource menu;
  for (const QJsonValue& popup : document.object()["popups"].toArray()) {
    menu.popups.push_back(menuPopup(popup.toObject()));
  }
  return menu;
}

std::optional<CommandBarDefinition> parseCommandBar(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  // The parser is handed a view of the bytes, not a copy; the caller's array keeps them alive
  // during the call.
  return layout::parseCommandBar({data, static_cast<std::size_t>(bytes.size())});
}

}  // namespace morvo
