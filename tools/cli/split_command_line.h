#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvo::cli {

// Splits a command line into its program and arguments as a user would
// write them, without any shell: words are separated by blanks, and a part in
// single or double quotes is taken as it stands (blanks included). nullopt
// for an empty line or an unclosed quote.
std::optional<std::vector<std::string>> splitCommandWords(std::string_view line);

}  // namespace morvo::cli
