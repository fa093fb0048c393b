// The languages tried for the catalogue, by gettext's rules, from the
// environment: the locale decides whether the texts are translated at all,
// LANGUAGE then which languages, best first.

#include "catalogue/catalogue_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace morvo::catalogue {
namespace {

// A variable missing from `environment` is unset, while one mapped to "" is set but empty; the
// lookup tells the two apart.
struct Case {
  std::map<std::string, std::string> environment;
  std::vector<std::string> languages;
};

template <std::size_t N>
void expectLanguages(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    // Stands in for getenv: a null pointer for an unset variable, otherwise a pointer into the
    // case's own string, which outlives the call.
    const auto variable = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(catalogueLanguages(variable), c.languages) << shown;
  }
}

TEST(CatalogueLanguages, FollowGettextsRules) {
  // The codeset is dropped, then names go from the most to the least specific: de_DE.UTF-8@euro
  // gives de_DE@euro, de_DE, de@euro, de. LC_ALL outranks LC_MESSAGES, which outranks LANG, and an
  // empty one counts as unset. In zh_TW:zh_CN the plain zh comes once, after zh_TW, and is not
  // repeated after zh_CN.
  const Case cases[] = {
      {{}, {}},
      {{{"LANG", "C"}}, {}},
      {{{"LANG", "C.UTF-8"}}, {}},
      {{{"LANG", "POSIX"}}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
      {{{"LANG", "ja_JP.UTF-8"}}, {"ja_JP", "ja"}},
      {{{"LANG", "de"}}, {"de"}},
      {{{"LANG", "de_DE.UTF-8@euro"}}, {"de_DE@euro", "de_DE", "de@euro", "de"}},
      {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"fr_FR", "fr"}},
      {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, {"ru_RU", "ru"}},
      {{{"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}}, {"pl_PL", "pl"}},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {}},
      {{{"LANGUAGE", "pt_BR:fr"}, {"LANG", "de_DE.UTF-8"}}, {"pt_BR", "pt", "fr"}},
      {{{"LANGUAGE", "zh_TW:zh_CN"}, {"LANG", "zh_TW.UTF-8"}}, {"zh_TW", "zh", "zh_CN"}},
      {{{"LANGUAGE", "::nl:"}, {"LANG", "en_US.UTF-8"}}, {"nl"}},
      {{{"LANGUAGE", ""}, {"LANG", "ko_KR.UTF-8"}}, {"ko_KR", "ko"}},
      {{{"LANGUAGE", "de"}, {"LANG", "C"}}, {}},
      {{{"LANGUAGE", "de"}}, {}},
  };
  expectLanguages(cases);
}

// Where no catalogue has the name, the one its readers read best follows it.
TEST(CatalogueLanguages, StandInsFollowTheNamesTheyStandFor) {
  const Case cases[] = {
      {{{"LANG", "zh_HK.UTF-8"}}, {"zh_HK", "zh_TW", "zh", "zh_CN"}},
      {{{"LANG", "zh_MO.UTF-8"}}, {"zh_MO", "zh_TW", "zh", "zh_CN"}},
      {{{"LANG", "zh_SG.UTF-8"}}, {"zh_SG", "zh", "zh_CN"}},
      {{{"LANG", "pt_PT.UTF-8"}}, {"pt_PT", "pt_BR", "pt"}},
      {{{"LANG", "pt"}}, {"pt", "pt_BR"}},
      {{{"LANGUAGE", "pt:fr"}, {"LANG", "fr_FR.UTF-8"}}, {"pt", "pt_BR", "fr"}},
      {{{"LANG", "zh_HK.UTF-8@stroke"}},
       {"zh_HK@stroke", "zh_HK", "zh_TW", "zh@stroke", "zh", "zh_CN"}},
  };
  expectLanguages(cases);
}

}  // namespace
}  // namespace morvo::catalogue
