#pragma once

#include <QString>

namespace morvo {

// Where the compiled catalogues are: $MORVO_LOCALEDIR when set, else the
// locale directory found from the program's own directory, where both the
// installed tree and the build tree put it.
QString catalogueDirectory();

// Installs in the engine the catalogue of the first of the user's languages
// (layout::catalogueLanguages) that `directory` holds as
// LANG/LC_MESSAGES/morvo.mo and that reads as one; none, and the English,
// when there is no such catalogue.
void installUserCatalogue(const QString& directory);

// A text of res/ as the player reads it: its translation from the installed
// catalogue, or the text itself.
QString translatedText(const QString& english);

}  // namespace morvo
