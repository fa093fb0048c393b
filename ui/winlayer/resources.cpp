/*
 * Loads resources by building a path from kind and id, reading the bytes and handing them to Qt or
 * to the parser for that kind. The string table and the version block have no id and sit at fixed
 * paths. Failure needs no separate check on the way: an unreadable file becomes empty bytes, which
 * the JSON readers turn into an empty object or nothing.
 */
#include "resources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace morvo {

namespace {

QString resourcePath(const char* kind, int id) {
  return QStringLiteral(":/res/%1/%2").arg(QLatin1String(kind)).arg(id);
}

QByteArray readResource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject jsonResource(const QString& path) {
  // Parsing failure gives a null document, whose object() is empty, so callers see missing and
  // malformed resources alike.
  return QJsonDocument::fromJson(readResource(path)).object();
}

std::array<int, 4> versionNumbers(const QJsonValue& value) {
  const QJsonArray numbers = value.toArray();
  return {numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(),
          numbers.at(3).toInt()};
}

}  // namespace

// The path has no suffix to tell the format by, so it is named here.
QPixmap loadBitmap(int id) { return QPixmap(resourcePath("bitmap", id), "BMP"); }

QIcon loadIcon(int id) { return QIcon(resourcePath("icon", id)); }

QString loadString(int id) {
  // All strings share one JSON object keyed by the decimal id, so id 57 is looked up as "57"; the
  // table is read and parsed again on each call.
  return jsonResource(QStringLiteral(":/res/stringtable"))[QString::number(id)].toString();
}

std::optional<DialogTemplate> loadDialogTemplate(int id) {
  return parseDialogTemplate(readResource(resourcePath("dialog", id)));
}

std::optional<MenuResource> loadMenu(int id) {
  return parseMenu(readResource(resourcePath("menu", id)));
}

std::optional<CommandBarDefinition> loadCommandBar(int id) {
  return parseCommandBar(readResource(resourcePath("rcdata", id)));
}

std::optional<VersionInfo> loadVersionInfo() {
  const QJsonObject block = jsonResource(QStringLiteral(":/res/version"));
  if (block.isEmpty()) return std::nullopt;
  const QJsonObject table = block["stringTable"].toObject();
  VersionInfo info{versionNumbers(block["fileVersion"]),
                   versionNumbers(block["productVersion"]),
                   block["targetOs"].toInt(),
                   block["fileType"].toInt(),
                   block["fileFlags"].toInt(),
                   table["language"].toString(),
                   {}};
  // Each string is a two-element array, name then value; an array of pairs keeps the order of the
  // block, which a JSON object would not.
  for (const QJsonValue& entry : table["strings"].toArray()) {
    const QJsonArray pair = entry.toArray();
    info.strings.emplace_back(pair.at(0).toString(), pair.at(1).toString());
  }
  return info;
}

QString versionText(const std::array<int, 4>& version) {
  QStringList parts;
  for (int number : version) parts << QString::number(number);
  return parts.join(QLatin1Char('.'));
}

}  // namespace morvo
