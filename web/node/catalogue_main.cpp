// morvo-catalogue-node: writes the translations of a compiled catalogue as a
// JSON object, {"English": "translation", ...}, each text as the engine
// translates it. Run when the page is built, so that the page translates
// the texts of res/ with the same reader and the same rule as the game.
//
//   node morvo-catalogue-node.js OUTPUT.json CATALOGUE.mo

#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_file.h"
#include "catalogue/mo_catalogue.h"
#include "engine/text_catalogue.h"
#include "web/bindings/json_text.h"

namespace {

std::optional<morvo::TextCatalogue> readCatalogue(const char* path) {
  const auto bytes = morvo::catalogue::readCatalogueFile(path);
  if (!bytes) return std::nullopt;
  return morvo::catalogue::parseMoCatalogue(*bytes);
}

std::string translationsJson(const morvo::TextCatalogue& catalogue) {
  std::string json = "{";
  for (const auto& [english, unused] : catalogue) {
    if (json.size() > 1) json += ",\n ";
    json +=
        morvo::web::jsonString(english) + ": " + morvo::web::jsonString(morvo::translated(english));
  }
  return json + "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: morvo-catalogue-node OUTPUT.json CATALOGUE.mo\n";
    return 2;
  }
  const auto catalogue = readCatalogue(argv[2]);
  if (!catalogue) {
    std::cerr << "morvo-catalogue-node: " << argv[2] << " is no compiled catalogue\n";
    return 1;
  }
  morvo::installTextCatalogue(*catalogue);
  std::ofstream out(argv[1], std::ios::trunc);
  out << translationsJson(*catalogue) << '\n';
  return out.flush() ? 0 : 1;
}
