#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "line_reader.h"

namespace morvo::cli {

// Exit status of a command given input it cannot use.
inline constexpr int kBadInput = 2;

// Reads the lines of a command's input, skipping blank lines and lines whose
// first non-blank character is '#', and counting every line read.
class CommandInput {
 public:
  explicit CommandInput(std::istream& in) : lines_(in) {}

  // The next line that is neither blank nor a comment, without leading and
  // trailing white space; false at the end of the input or at a line that is
  // too long to be read (a comment line may be of any length).
  bool next(std::string& line);
  int lineNumber() const { return lineNumber_; }

  // The exit status once next() has returned false: 0 at the end of the
  // input; kBadInput, reported on `err`, at a line that was too long.
  int finish(std::ostream& err) const;

 private:
  LineReader lines_;
  int lineNumber_ = 0;
  bool stoppedAtLongLine_ = false;
  std::string longLineStart_;
};

// The start of `text` with every byte that is not printable ASCII shown as '?'.
std::string printable(std::string_view text);

// "morvo-cli: line N: WHAT: 'TEXT'", with TEXT shortened and made printable.
void reportBadLine(std::ostream& err, int lineNumber, std::string_view what, std::string_view text);

}  // namespace morvo::cli
