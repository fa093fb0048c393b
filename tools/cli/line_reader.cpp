#include "line_reader.h"

#include <string_view>

namespace morvo::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineRead LineReader::next(std::string& line) {
  line.clear();
  // Straight from the stream's buffer: a sentry for every character would
  // cost more than the rest of reading a line.
  std::streambuf& buffer = *in_.rdbuf();
  constexpr auto kEnd = std::char_traits<char>::eof();
  bool readAny = false;
  bool tooLong = false;
  for (int c; (c = buffer.sbumpc()) != kEnd;) {
    readAny = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineLength) {
      line += static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  if (atStart_ && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  atStart_ = false;
  if (!readAny) return LineRead::End;
  return tooLong ? LineRead::TooLong : LineRead::Complete;
}

}  // namespace morvo::cli
