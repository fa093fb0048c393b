/*
 * Finds, reads and installs the message catalogue that the program's texts are translated from.
 * installUserCatalogue first routes the window layer's texts through engineTranslation, then walks
 * the user's languages in order until readCatalogue succeeds.
 */
#include "user_catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_languages.h"
#include "catalogue/mo_catalogue.h"
#include "engine/text_catalogue.h"
#include "winlayer/text_translation.h"

namespace morvo {

namespace {

std::optional<TextCatalogue> readCatalogue(const QString& path) {
  const std::optional<std::vector<std::uint8_t>> bytes =
      catalogue::readCatalogueFile(QFile::encodeName(path).toStdString());
  if (!bytes) return std::nullopt;
  return catalogue::parseMoCatalogue(*bytes);
}

QString engineTranslation(const QString& english) {
  // Held in a local so that the bytes stay alive while the view passed to translated, and the view
  // it returns, are used.
  const QByteArray text = english.toUtf8();
  const std::string_view translation =
      translated({text.constData(), static_cast<std::size_t>(text.size())});
  return QString::fromUtf8(translation.data(), static_cast<qsizetype>(translation.size()));
}

}  // namespace

QString catalogueDirectory() {
  const QString chosen = qEnvironmentVariable("MORVO_LOCALEDIR");
  if (!chosen.isEmpty()) return chosen;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/" MORVO_LOCALEDIR_FROM_BINDIR);
}

void installUserCatalogue(const QString& directory) {
  installTextTranslation(engineTranslation);
  for (const std::string& language : catalogue::catalogueLanguages(std::getenv)) {
    const QString path = QStringLiteral("%1/%2/LC_MESSAGES/morvo.mo")
                             .arg(directory, QString::fromStdString(language));
    // A file that is absent or doesn't parse gives no value, and the next language is tried.
    if (std::optional<TextCatalogue> read = readCatalogue(path)) {
      installTextCatalogue(std::move(*read));
      return;
    }
  }
  installTextCatalogue({});
}

}  // namespace morvo
