#include "catalogue_languages.h"

#include <algorithm>
#include <string_view>

#include "language_stand_ins.h"

namespace morvo::catalogue {

namespace {

// A variable set to the empty string counts as not set, and the search moves on to the next name.
std::string_view firstSet(const std::function<const char*(const char*)>& variable,
                          std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = variable(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// The cut at '.' or '@' makes "C.UTF-8" compare as "C".
bool isEnglishLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  return name.empty() || name == "C" || name == "POSIX";
}

void addOnce(std::vector<std::string>& languages, std::string_view language) {
  if (std::find(languages.begin(), languages.end(), language) == languages.end()) {
    languages.emplace_back(language);
  }
}

// The name, then the catalogue that stands in for it, if any.
void addWithStandIn(std::vector<std::string>& languages, const std::string& name) {
  addOnce(languages, name);
  for (const LanguageStandIn& standIn : kLanguageStandIns) {
    if (standIn.name == name) addOnce(languages, standIn.catalogue);
  }
}

// ll_CC.codeset@modifier as ll_CC@modifier, ll_CC, ll@modifier, ll.
void addVariants(std::vector<std::string>& languages, std::string_view entry) {
  const std::size_t at = entry.find('@');
  const std::string_view modifier = at == std::string_view::npos ? "" : entry.substr(at);
  // npos is the largest value, so min picks whichever mark exists, or the whole entry when neither
  // does.
  const std::string_view name = entry.substr(0, std::min(entry.find('.'), at));
  const std::string_view language = name.substr(0, name.find('_'));
  // An empty entry, as between the colons of "de::fr", adds nothing.
  if (language.empty()) return;
  if (!modifier.empty()) addOnce(languages, std::string(name) + std::string(modifier));
  addWithStandIn(languages, std::string(name));
  if (!modifier.empty()) addOnce(languages, std::string(language) + std::string(modifier));
  // For "zh_HK" the list is now zh_HK, zh_TW, zh, zh_CN.
  addWithStandIn(languages, std::string(language));
}

}  // namespace

std::vector<std::string> catalogueLanguages(
    const std::function<const char*(const char*)>& variable) {
  const std::string_view locale = firstSet(variable, {"LC_ALL", "LC_MESSAGES", "LANG"});
  if (isEnglishLocale(locale)) return {};
  std::string_view list = firstSet(variable, {"LANGUAGE"});
  if (list.empty()) list = locale;
  std::vector<std::string> languages;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    addVariants(languages, list.substr(0, colon));
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return languages;
}

}  // namespace morvo::catalogue
