#pragma once

#include <QString>
#include <functional>

namespace morvo {

// How the window layer shows the texts of the resources it builds dialogs and
// menus from: the translation the application installs, and until then each
// text as written.
using TextTranslation = std::function<QString(const QString&)>;

void installTextTranslation(TextTranslation translation);

// A text of the resources as the player reads it.
QString translatedText(const QString& english);

}  // namespace morvo
