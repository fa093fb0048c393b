#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvo::cli {

// One command line of the Go Text Protocol, version 2: an optional numeric
// id, the command name and its arguments.
struct GtpCommand {
  std::string id;
  std::string name;
  std::vector<std::string> arguments;
};

// Parses a line as the protocol preprocesses it: control characters other
// than tab are dropped (CR and NUL among them), a tab counts as a space and
// everything from '#' on is a comment. nullopt when nothing is left.
std::optional<GtpCommand> parseGtpLine(std::string_view line);

// "=ID TEXT" or "?ID TEXT", then the empty line that ends every reply.
std::string formatGtpReply(std::string_view id, bool success, std::string_view text);

}  // namespace morvo::cli
