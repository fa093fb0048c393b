/*
 * Moves the index past option and value first and checks afterwards, so a caller's loop can simply
 * continue.
 */
#include "level_option.h"

namespace morvo::cli {

std::optional<Level> readLevelOption(std::span<const std::string_view> args, std::size_t& index,
                                     std::string_view command, std::ostream& err) {
  index += 2;
  // Equality is fine: with two arguments and index 0, the index becomes 2 and args[1] is the
  // level.
  if (index > args.size()) {
    err << "morvo-cli " << command << ": --level needs a LEVEL (" << levelKeywordList(", ", " or ")
        << ")\n";
    return std::nullopt;
  }
  const std::optional<Level> level = levelFromKeyword(args[index - 1]);
  if (!level) {
    err << "morvo-cli " << command << ": unknown level '" << args[index - 1] << "' ("
        << levelKeywordList(", ", " or ") << ")\n";
  }
  return level;
}

}  // namespace morvo::cli
