/*
 * Reads the thread count that follows --threads and reports a missing or rejected one.
 */
#include "threads_option.h"

#include "engine/computer_search.h"

namespace morvo::cli {

std::optional<int> readThreadsOption(std::span<const std::string_view> args, std::size_t& index,
                                     std::string_view command, std::ostream& err) {
  // Advanced first, so an index beyond the end means that the value is missing; otherwise
  // args[index - 1] is the value.
  index += 2;
  const std::optional<int> count =
      index > args.size() ? std::nullopt : searchThreadsFromText(args[index - 1]);
  if (!count) {
    err << "morvo-cli " << command << ": --threads needs a number from 1 to " << maxSearchThreads();
    if (index <= args.size()) err << ", not '" << args[index - 1] << "'";
    err << '\n';
  }
  return count;
}

}  // namespace morvo::cli
