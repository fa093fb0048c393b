#pragma once

// What every reader of outside text promises for any input whatever: it ends
// with the right exit status, a clear error or '?' reply, and output of the
// right form. Each check returns "" when the promise holds, else what broke.

#include <sstream>
#include <string>
#include <string_view>

#include "tools/cli/best_command.h"
#include "tools/cli/gtp_command.h"
#include "tools/cli/session_command.h"

namespace morvo::cli::fuzz {

struct ReaderRun {
  int status;
  std::string out;
  std::string err;
};

template <typename Reader>
ReaderRun runReader(std::string_view input, Reader reader) {
  std::istringstream in{std::string(input)};
  std::ostringstream out;
  std::ostringstream err;
  const int status = reader(in, out, err);
  return {status, out.str(), err.str()};
}

inline bool everyLine(const std::string& text, bool (*good)(std::string_view)) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!good(line)) return false;
  }
  return text.empty() || text.back() == '\n';
}

// A failure is reported as "morvo-cli: line N: ...: 'TEXT'" on one line.
inline std::string checkStatusAndError(const ReaderRun& run) {
  if (run.status == 0) return run.err.empty() ? "" : "error output with status 0: " + run.err;
  if (run.status != 2) return "exit status " + std::to_string(run.status);
  const bool oneLine = run.err.find('\n') == run.err.size() - 1;
  if (!run.err.starts_with("morvo-cli: line ") || !oneLine || !run.err.ends_with("'\n")) {
    return "unclear error: " + run.err;
  }
  return "";
}

inline std::string checkGtp(std::string_view input) {
  const ReaderRun run =
      runReader(input, [](std::istream& in, std::ostream& out, std::ostream& err) {
        return runGtp({}, in, out, err);
      });
  if (run.status != 0 || !run.err.empty()) return "gtp failed: " + run.err;
  for (std::size_t start = 0; start < run.out.size();) {
    const std::size_t end = run.out.find("\n\n", start);
    if (end == std::string::npos) return "reply without its empty line: " + run.out.substr(start);
    if (run.out[start] != '=' && run.out[start] != '?') {
      return "reply not starting with = or ?: " + run.out.substr(start, end - start);
    }
    start = end + 2;
  }
  return "";
}

inline bool isStateLine(std::string_view line) {
  if (line.starts_with("message: ")) return true;
  if (line.size() < 65 || line[64] != '|') return false;
  return line.substr(0, 64).find_first_not_of("XO+-") == std::string_view::npos;
}

inline std::string checkSession(std::string_view input) {
  const ReaderRun run = runReader(input, runSession);
  if (std::string problem = checkStatusAndError(run); !problem.empty()) return problem;
  return everyLine(run.out, isStateLine) ? "" : "bad state line in: " + run.out;
}

inline bool isMoveLine(std::string_view line) {
  return line == "pass" ||
         (line.size() == 2 && line[0] >= 'a' && line[0] <= 'h' && line[1] >= '1' && line[1] <= '8');
}

inline std::string checkBest(std::string_view input) {
  const ReaderRun run =
      runReader(input, [](std::istream& in, std::ostream& out, std::ostream& err) {
        const std::string_view level = "amateur";
        return runBest(std::span<const std::string_view>(&level, 1), in, out, err);
      });
  if (std::string problem = checkStatusAndError(run); !problem.empty()) return problem;
  return everyLine(run.out, isMoveLine) ? "" : "bad move line in: " + run.out;
}

}  // namespace morvo::cli::fuzz
