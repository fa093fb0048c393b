#pragma once

#include <QString>

namespace morvo {

// Where the compiled catalogues are: $MORVO_LOCALEDIR when set, else the
// locale directory found from the program's own directory, where both the
// installed tree and the build tree put it.
QString catalogueDirectory();

// Installs in the engine, and through it in the window layer, the catalogue of the first of the
// user's languages (catalogue::catalogueLanguages) that `directory` holds as
// LANG/LC_MESSAGES/morvo.mo and that reads as one; none, and the English,
// when there is no such catalogue.
void installUserCatalogue(const QString& directory);

}  // namespace morvo
