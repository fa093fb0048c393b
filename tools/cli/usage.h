#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvo::cli {

// The whole usage text of morvo-cli: every command, the options, and how
// input and faults are handled.
std::string programUsage();

// The usage of one command (best, session, gtp, match): its synopsis, what it
// does, and how input and faults are handled; none for a name that is not a
// command.
std::optional<std::string> commandUsage(std::string_view command);

}  // namespace morvo::cli
