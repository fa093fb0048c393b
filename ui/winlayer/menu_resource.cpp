#include "menu_resource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace morvo {

namespace {

constexpr int kWordsPerButton = 7;

MenuPopup menuPopup(const QJsonObject& popup) {
  MenuPopup result{popup["text"].toString(), {}};
  for (const QJsonValue& value : popup["items"].toArray()) {
    const QJsonObject item = value.toObject();
    result.items.push_back({item["text"].toString(), item["id"].toInt(), item["name"].toString()});
  }
  return result;
}

int wordAt(const QByteArray& bytes, int index) {
  const auto low = static_cast<unsigned char>(bytes[2 * index]);
  const auto high = static_cast<unsigned char>(bytes[2 * index + 1]);
  return low | (high << 8);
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
  if (bytes.size() < 4) return std::nullopt;
  const int buttons = wordAt(bytes, 1);
  if (bytes.size() != 2 * (2 + kWordsPerButton * buttons)) return std::nullopt;
  CommandBarDefinition definition{wordAt(bytes, 0), {}};
  for (int b = 0; b < buttons; ++b) {
    const int first = 2 + kWordsPerButton * b;
    definition.buttons.push_back({wordAt(bytes, first), wordAt(bytes, first + 1),
                                  wordAt(bytes, first + 2), wordAt(bytes, first + 3),
                                  wordAt(bytes, first + 4), wordAt(bytes, first + 5),
                                  wordAt(bytes, first + 6)});
  }
  return definition;
}

}  // namespace morvo
