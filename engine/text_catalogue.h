#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace morvo {

// The translations of the texts the game shows and speaks, keyed by their
// English. The engine reads no files: a front end fills one from its
// catalogue and installs it; until then, and in morvo-cli, every text is the
// English.
using TextCatalogue = std::map<std::string, std::string, std::less<>>;

// Replaces the installed catalogue; an empty one brings back the English.
void installTextCatalogue(TextCatalogue catalogue);

// The one place a text is looked up: its translation, or `english` itself
// when the catalogue has none or when the translation's format directives
// (%d, %s) are not those of the English, which the code fills in.
std::string_view translated(std::string_view english);

// The translation of `english` with each `directive` ("%s", "%d") replaced
// by the next of `values`, however long the text grows.
std::string translatedFilledIn(std::string_view english, std::string_view directive,
                               std::initializer_list<std::string_view> values);

}  // namespace morvo
