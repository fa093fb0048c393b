#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "gtp_player.h"

namespace morvo::cli {

// The longest reply, and the longest line of one, taken from an engine.
inline constexpr std::size_t kMaxReplyLength = 1 << 20;

// The next line of an engine's output without its newline; nullopt when
// there is none to be had (the reason is the source's to keep).
using ReplyLineSource = std::function<std::optional<std::string>()>;

// The reply to command `id`, `command`, from the lines of `nextLine`: empty
// lines before it are skipped; its first line starts with "=" or "?", then
// an id, which may be left out but must otherwise be `id`; it ends at an
// empty line. Nothing when the lines run out, or, with the reason in
// `problem`, when what comes is no such reply or is over kMaxReplyLength.
std::optional<GtpReply> readGtpReply(const ReplyLineSource& nextLine, const std::string& id,
                                     const std::string& command, std::string& problem);

}  // namespace morvo::cli
