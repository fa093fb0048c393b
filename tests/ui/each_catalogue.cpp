/*
 * Runs a test under one language by pointing the environment at it and installing its catalogue,
 * then clears the variables and installs again. The variables must change before each install, and
 * a failed check in SetUp skips the test's body but not TearDown.
 */
#include "each_catalogue.h"

#include <QFile>

#include "engine/text_catalogue.h"
#include "ui/user_catalogue.h"

namespace morvo::test {

void EachCatalogue::SetUp() {
  const QString path =
      QStringLiteral("%1/%2/LC_MESSAGES/morvo.mo").arg(catalogueDirectory(), GetParam());
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  qputenv("LANGUAGE", GetParam().toUtf8());
  qputenv("LC_ALL", "xx_XX.UTF-8");
  installUserCatalogue(catalogueDirectory());
  // Without this check a catalogue that failed to load would leave the English texts in place
  // unnoticed.
  ASSERT_NE(translated("Pass"), "Pass") << "the catalogue of " << GetParam().toStdString();
}

void EachCatalogue::TearDown() {
  qunsetenv("LANGUAGE");
  qunsetenv("LC_ALL");
  installUserCatalogue(catalogueDirectory());
}

std::vector<QString> catalogueNames() {
  const QStringList names = QString::fromLatin1(MORVO_LANGUAGES).split(QLatin1Char(' '));
  return {names.begin(), names.end()};
}

std::string catalogueTestName(const testing::TestParamInfo<QString>& language) {
  return language.param.toStdString();
}

}  // namespace morvo::test
