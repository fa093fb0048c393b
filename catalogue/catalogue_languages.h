#pragma once

#include <functional>
#include <string>
#include <vector>

namespace morvo::catalogue {

// The languages whose catalogues to try, best first, by gettext's rules for
// its messages: the locale is the first set of LC_ALL, LC_MESSAGES and LANG;
// under none or "C" or "POSIX" (with any codeset) the texts are the English
// and the list is empty; otherwise LANGUAGE's colon-separated list when set,
// else the locale. Each entry gives itself without its codeset, then without
// its territory: "de_DE.UTF-8@euro" gives de_DE@euro, de_DE, de@euro, de;
// each name is followed by the catalogue that stands in for it
// (kLanguageStandIns): "pt_PT" gives pt_PT, pt_BR, pt.
// `variable` reads the environment, nullptr for a variable not set.
std::vector<std::string> catalogueLanguages(
    const std::function<const char*(const char*)>& variable);

}  // namespace morvo::catalogue
