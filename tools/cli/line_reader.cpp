#include "line_reader.h"

#include <string_view>

namespace morvo::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineRead LineReader::next(std::string& line) {
  line.clear();
  bool readAny = false;
  bool tooLong = false;
  char c = 0;
  while (in_.get(c)) {
    readAny = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineLength) {
      line += c;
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
