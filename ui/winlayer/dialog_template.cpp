/*
 * Turns a dialog's JSON into a DialogTemplate, one nested object at a time. Reading is lenient: a
 * missing or mistyped key yields an empty string, zero or an empty list, and only text that is not
 * a JSON object is refused.
 */
#include "dialog_template.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace morvo {

namespace {

// Style words are written in hexadecimal ("0x50000000").
quint32 styleBits(const QJsonValue& value) { return value.toString().toUInt(nullptr, 0); }

// Reads x, y, width and height in that order; an entry beyond the array's end reads as 0.
DialogUnitRect unitRect(const QJsonValue& value) {
  const QJsonArray numbers = value.toArray();
  return {numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(),
          numbers.at(3).toInt()};
}

// Without an "id" a control gets 0, not -1, so the JSON must spell out -1.
ControlTemplate controlTemplate(const QJsonObject& control) {
  return {control["class"].toString(), control["id"].toInt(),       control["text"].toString(),
          control["image"].toInt(),    styleBits(control["style"]), unitRect(control["rect"])};
}

}  // namespace

std::optional<DialogTemplate> parseDialogTemplate(const QByteArray& json) {
  const QJsonDocument document = QJsonDocument::fromJson(json);
  if (!document.isObject()) return std::nullopt;
  const QJsonObject dialog = document.object();
  const QJsonObject font = dialog["font"].toObject();
  DialogTemplate result{
      dialog["caption"].toString(), font["points"].toInt(), unitRect(dialog["rect"]), {}};
  result.style = styleBits(dialog["style"]);
  for (const QJsonValue& control : dialog["controls"].toArray()) {
    result.controls.push_back(controlTemplate(control.toObject()));
  }
  return result;
}

}  // namespace morvo
