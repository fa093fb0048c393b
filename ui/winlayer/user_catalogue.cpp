/*
 * Finds the user's message catalogue on disk, installs it in the engine and looks texts up in it.
 * Lookups convert between Qt's UTF-16 and the engine's UTF-8.
 */
#include "user_catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "engine/text_catalogue.h"
#include "layout/catalogue_file.h"
#include "layout/catalogue_languages.h"
#include "layout/mo_catalogue.h"

namespace morvo {

namespace {

std::optional<TextCatalogue> readCatalogue(const QString& path) {
  const std::optional<std::vector<std::uint8_t>> bytes =
      layout::readCatalogueFile(QFile::encodeName(path).toStdString());
  // An unreadable file and one that does not parse both end as nothing, so the caller moves on to
  // the next language.
  if (!bytes) return std::nullopt;
  return layout::parseMoCatalogue(*bytes);
}

}  // namespace

QString catalogueDirectory() {
  const QString chosen = qEnvironmentVariable("MORVO_LOCALEDIR");
  if (!chosen.isEmpty()) return chosen;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/" MORVO_LOCALEDIR_FROM_BINDIR);
}

void installUserCatalogue(const QString& directory) {
  for (const std::string& language : layout::catalogueLanguages(std::getenv)) {
    const QString path = QStringLiteral("%1/%2/LC_MESSAGES/morvo.mo")
                             .arg(directory, QString::fromStdString(language));
    if (std::optional<TextCatalogue> catalogue = readCatalogue(path)) {
      installTextCatalogue(std::move(*catalogue));
      return;
    }
  }
  // Installing an empty catalogue also replaces one from an earlier call.
  installTextCatalogue({});
}

QString translatedText(const QString& english) {
  // Held in a local because the result may be a view of this very text; fromUtf8 copies it before
  // the local goes.
  const QByteArray text = english.toUtf8();
  const std::string_view translation =
      translated({text.constData(), static_cast<std::size_t>(text.size())});
  return QString::fromUtf8(translation.data(), static_cast<qsizetype>(translation.size()));
}

}  // namespace morvo
