/*
 * Filters a command's input down to the lines that matter and words the complaints about bad ones.
 * A caller loops on next() until it returns false, then finish() tells the end of the input from a
 * line that was too long.
 */
#include "command_input.h"

namespace morvo::cli {

namespace {

constexpr std::string_view kBlank = " \t\r\n\v\f";
constexpr std::size_t kQuotedLength = 80;

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, kQuotedLength)) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte >= 0x20 && byte < 0x7f ? c : '?';
  }
  if (text.size() > kQuotedLength) out += "...";
  return out;
}

bool CommandInput::next(std::string& line) {
  LineRead read = LineRead::End;
  while ((read = lines_.next(line)) != LineRead::End) {
    ++lineNumber_;
    const std::size_t first = line.find_first_not_of(kBlank);
    const bool comment = first != std::string::npos && line[first] == '#';
    // Comes before the blank test, so an overlong line of blanks stops the reading too.
    if (read == LineRead::TooLong && !comment) {
      stoppedAtLongLine_ = true;
      longLineStart_ = line;
      return false;
    }
    if (first == std::string::npos || comment) continue;
    line.erase(0, first);
    // The line holds a non-blank character here, so the search always finds one.
    line.erase(line.find_last_not_of(kBlank) + 1);
    return true;
  }
  return false;
}

int CommandInput::finish(std::ostream& err) const {
  if (!stoppedAtLongLine_) return 0;
  reportBadLine(err, lineNumber_,
                "line longer than " + std::to_string(kMaxLineLength) + " characters",
                longLineStart_);
  return kBadInput;
}

void reportBadLine(std::ostream& err, int lineNumber, std::string_view what,
                   std::string_view text) {
  err << "morvo-cli: line " << lineNumber << ": " << what << ": '" << printable(text) << "'\n";
}

}  // namespace morvo::cli
