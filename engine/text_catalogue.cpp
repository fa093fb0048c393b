/*
 * Keeps one process-wide catalogue and falls back to the English key when an entry is missing or
 * its directives differ. Filling in uses the same lookup, so the format it walks has the English
 * directives in the same order. A returned view points into the catalogue or the caller's own
 * text, so it must not be kept across another install.
 */
#include "text_catalogue.h"

#include <utility>

namespace morvo {

namespace {

TextCatalogue& installedCatalogue() {
  static TextCatalogue catalogue;
  return catalogue;
}

// The conversions of a printf-style format in order, "%%" included.
std::string directives(std::string_view format) {
  std::string found;
  // Stepping by two skips the character after each percent sign: "%%d" yields "%%", not "%%" and
  // "%d".
  for (std::size_t at = format.find('%'); at != std::string_view::npos;
       at = format.find('%', at + 2)) {
    found += format.substr(at, 2);
  }
  return found;
}

}  // namespace

void installTextCatalogue(TextCatalogue catalogue) { installedCatalogue() = std::move(catalogue); }

std::string_view translated(std::string_view english) {
  const TextCatalogue& catalogue = installedCatalogue();
  const auto entry = catalogue.find(english);
  if (entry == catalogue.end() || directives(entry->second) != directives(english)) return english;
  return entry->second;
}

std::string translatedFilledIn(std::string_view english, std::string_view directive,
                               std::initializer_list<std::string_view> values) {
  const std::string_view format = translated(english);
  std::string text;
  const std::string_view* value = values.begin();
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format.substr(at, directive.size()) == directive && value != values.end()) {
      text += *value++;
      at += directive.size() - 1;
    } else {
      text += format[at];
    }
  }
  return text;
}

}  // namespace morvo
