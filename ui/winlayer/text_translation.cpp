/*
 * Routes resource texts through one replaceable, process-wide function.
 */
#include "text_translation.h"

#include <utility>

namespace morvo {

namespace {

// Constructed on first use, so it is ready even for calls during static initialisation.
TextTranslation& installedTranslation() {
  static TextTranslation translation;
  return translation;
}

}  // namespace

void installTextTranslation(TextTranslation translation) {
  installedTranslation() = std::move(translation);
}

QString translatedText(const QString& english) {
  const TextTranslation& translation = installedTranslation();
  return translation ? translation(english) : english;
}

}  // namespace morvo
