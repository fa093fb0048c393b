#include "line_reader.h"

namespace morvo::cli {

LineRead readBoundedLine(std::istream& in, std::string& line) {
  line.clear();
  bool readAny = false;
  bool tooLong = false;
  char c = 0;
  while (in.get(c)) {
    readAny = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineLength) {
      line += c;
    } else {
      tooLong = true;
    }
  }
  if (!readAny) return LineRead::End;
  return tooLong ? LineRead::TooLong : LineRead::Complete;
}

}  // namespace morvo::cli
