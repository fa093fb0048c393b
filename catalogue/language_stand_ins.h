#pragma once

#include <string_view>

namespace morvo::catalogue {

// A language, territory or script that has no catalogue of its own, and the
// catalogue its readers read best: Traditional Chinese where it is written
// (Hong Kong, Macau), Simplified for Chinese otherwise, Brazilian Portuguese
// for every Portuguese. Both front ends try a stand-in right after the name
// it stands in for.
struct LanguageStandIn {
  std::string_view name;
  std::string_view catalogue;
};

inline constexpr LanguageStandIn kLanguageStandIns[] = {
    {"zh_HK", "zh_TW"}, {"zh_MO", "zh_TW"}, {"zh_Hant", "zh_TW"}, {"zh_Hans", "zh_CN"},
    {"zh", "zh_CN"},    {"pt_PT", "pt_BR"}, {"pt", "pt_BR"},
};

}  // namespace morvo::catalogue
