#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace morvo::cli {

// The longest input line that the commands take; no command or board needs
// more than a fraction of it.
inline constexpr std::size_t kMaxLineLength = 8192;

enum class LineRead { End, Complete, TooLong };

// Reads the lines of an input, each without its newline; a last line without
// one counts too. Keeps at most kMaxLineLength characters of a longer line,
// reads the rest of it and reports TooLong, so that no input can make the
// line grow without end. A UTF-8 byte order mark at the start of the input,
// as some editors write, is dropped; NUL and other bytes are kept as they are.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}

  LineRead next(std::string& line);

 private:
  std::istream& in_;
  bool atStart_ = true;
};

}  // namespace morvo::cli
