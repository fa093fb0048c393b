/*
 * Runs each command line on an engine in this process; a blank line becomes a nameless command,
 * answered "unknown command".
 */
#include "gtp_player.h"

namespace morvo::cli {

std::optional<GtpReply> EnginePlayer::send(const std::string& command) {
  return engine_.execute(parseGtpLine(command).value_or(GtpCommand{}));
}

}  // namespace morvo::cli
