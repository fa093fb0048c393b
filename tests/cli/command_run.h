#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace morvo::cli {

// What one run of a command printed, line by line, and its exit status.
struct CommandRun {
  int status;
  std::vector<std::string> lines;
  std::string err;
};

using Command = std::function<int(std::istream&, std::ostream&, std::ostream&)>;

inline CommandRun runCommand(const Command& command, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CommandRun run{command(in, out, err), {}, {}};
  run.err = err.str();
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) run.lines.push_back(line);
  return run;
}

}  // namespace morvo::cli
