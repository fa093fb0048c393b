#include "gtp_reply_reading.h"

#include "command_input.h"

namespace morvo::cli {

namespace {

// The id of a reply's first line, the digits after "=" or "?"; empty for none.
std::string replyId(const std::string& firstLine) {
  std::size_t end = 1;
  while (end < firstLine.size() && firstLine[end] >= '0' && firstLine[end] <= '9') ++end;
  return firstLine.substr(1, end - 1);
}

// The reply text after "=" or "?", the id and one space.
std::string replyText(const std::string& firstLine) {
  std::size_t start = 1 + replyId(firstLine).size();
  if (start < firstLine.size() && firstLine[start] == ' ') ++start;
  return firstLine.substr(start);
}

}  // namespace

std::optional<GtpReply> readGtpReply(const ReplyLineSource& nextLine, const std::string& id,
                                     const std::string& command, std::string& problem) {
  std::optional<std::string> line;
  do {
    line = nextLine();
    if (!line) return std::nullopt;
  } while (line->empty());
  if (line->front() != '=' && line->front() != '?') {
    problem = "answered '" + printable(*line) + "', which is not a GTP reply";
    return std::nullopt;
  }
  // An engine may leave the id out; one that gives another has answered
  // another command (twice, or out of turn).
  if (const std::string given = replyId(*line); !given.empty() && given != id) {
    problem = "answered '" + command + "' (command " + id + ") with a reply to command " +
              printable(given);
    return std::nullopt;
  }
  GtpReply reply{line->front() == '=', replyText(*line)};
  while ((line = nextLine()) && !line->empty()) {
    reply.text += '\n' + *line;
    if (reply.text.size() > kMaxReplyLength) {
      problem = "gave a reply longer than " + std::to_string(kMaxReplyLength) + " bytes";
      return std::nullopt;
    }
  }
  if (!line) return std::nullopt;
  return reply;
}

}  // namespace morvo::cli
