#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cli/gtp_command.h"

namespace morvo::cli::testing {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Runs morvo-cli gtp with `args` on `input` as its whole standard input.
inline CommandRun runGtpOn(const std::string& input, std::vector<std::string_view> args = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runGtp(args, in, out, err);
  return {status, out.str(), err.str()};
}

// The replies of a GTP output, each without the empty line that ends it.
inline std::vector<std::string> splitReplies(const std::string& output) {
  std::vector<std::string> replies;
  std::size_t start = 0;
  for (std::size_t end; (end = output.find("\n\n", start)) != std::string::npos; start = end + 2) {
    replies.push_back(output.substr(start, end - start));
  }
  return replies;
}

}  // namespace morvo::cli::testing
