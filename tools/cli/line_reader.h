#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace morvo::cli {

// The longest input line that the commands take; no command or board needs
// more than a fraction of it.
inline constexpr std::size_t kMaxLineLength = 8192;

enum class LineRead { End, Complete, TooLong };

// Reads one line without its newline; a last line without one counts too.
// Keeps at most kMaxLineLength characters of a longer line, reads the rest of
// it and reports TooLong, so that no input can make the line grow without end.
// NUL and other bytes are kept as they are.
LineRead readBoundedLine(std::istream& in, std::string& line);

}  // namespace morvo::cli
