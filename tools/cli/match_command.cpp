#include "match_command.h"

namespace morvo::cli {

int runMatch(std::span<const std::string_view>, std::ostream&, std::ostream& err) {
  err << "morvo-cli match: not yet\n";
  return 1;
}

}  // namespace morvo::cli
