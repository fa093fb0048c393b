/*
 * Converts between GTP lines and their parts. parseGtpLine cleans a line, splits it at spaces and
 * sorts the tokens into id, name and arguments; formatGtpReply builds the answer that carries the
 * same id.
 */
#include "gtp_protocol.h"

#include <algorithm>

namespace morvo::cli {

namespace {

std::string preprocessed(std::string_view line) {
  line = line.substr(0, line.find('#'));
  std::string text;
  for (char c : line) {
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are kept and not taken for negative
    // control codes.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\t') {
      text += ' ';
    } else if (byte >= 0x20 && byte != 0x7f) {
      text += c;
    }
  }
  return text;
}

bool isNumber(std::string_view token) {
  return std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<GtpCommand> parseGtpLine(std::string_view line) {
  const std::string text = preprocessed(line);
  std::vector<std::string> tokens;
  for (std::size_t start = 0; (start = text.find_first_not_of(' ', start)) != std::string::npos;) {
    // The last token has no space after it; min turns npos into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    tokens.push_back(text.substr(start, end - start));
    start = end;
  }
  if (tokens.empty()) return std::nullopt;
  GtpCommand command;
  auto next = tokens.begin();
  // "7 play b D3" gives id "7", name "play" and two arguments. The id stays text, so its length
  // and leading zeros come back unchanged.
  if (isNumber(*next)) command.id = *next++;
  if (next != tokens.end()) command.name = *next++;
  command.arguments.assign(next, tokens.end());
  return command;
}

std::string formatGtpReply(std::string_view id, bool success, std::string_view text) {
  std::string reply(1, success ? '=' : '?');
  reply += id;
  if (!text.empty()) {
    reply += ' ';
    reply += text;
  }
  reply += "\n\n";
  return reply;
}

}  // namespace morvo::cli
