/*
 * Adjusts the style's keyboard hints for menus and gives menu texts their mnemonics. menuText
 * picks the translation, and falls back on withMnemonic where a text carries no mark.
 */
#include "menu_keys_style.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStyleFactory>

#include "layout/menu_keys.h"
#include "text_translation.h"

namespace morvo {

// The proxy owns its base style, so it gets a new instance of the current style rather than the
// application's own.
MenuKeysStyle::MenuKeysStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int MenuKeysStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
  if (hint == SH_MenuBar_AltKeyNavigation) return 1;
  if (hint == SH_UnderlineShortcut) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QString withMnemonic(const QString& text) {
  QString marked = text;
  // Doubling comes first, or the marker inserted below would be doubled too: "R&D" ends as
  // "&R&&D".
  marked.replace(QLatin1Char('&'), QLatin1String("&&"));
  static const QRegularExpression letters(
      QString::fromLatin1(layout::kMenuLetters.data(), layout::kMenuLetters.size()));
  const qsizetype letter = marked.indexOf(letters);
  if (letter >= 0) marked.insert(letter, QLatin1Char('&'));
  return marked;
}

QString menuText(const QString& english, const QString& markedEnglish) {
  const QString marked = markedEnglish.isEmpty() ? withMnemonic(english) : markedEnglish;
  const QString translated = translatedText(marked);
  // An unchanged text counts as untranslated, so the plain English is tried next.
  if (translated != marked) return translated;
  const QString plain = translatedText(english);
  return plain == english ? marked : withMnemonic(plain);
}

}  // namespace morvo
