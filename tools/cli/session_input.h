#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <variant>

#include "engine/game.h"
#include "engine/levels.h"

namespace morvo::cli {

// One line of a session: a player's command or "level NAME".
using SessionCommand = std::variant<PlayerCommand, Level>;
std::optional<SessionCommand> sessionCommandFromLine(std::string_view line);

// The reader of a session's input, without the game: every line that is
// neither blank nor a comment must be a command. Calls `run` with each; at
// the first line that is not one, reports it on `err` and returns kBadInput;
// else the status of CommandInput::finish.
using SessionCommandRun = std::function<void(const SessionCommand& command)>;
int readSessionCommands(std::istream& in, std::ostream& err, const SessionCommandRun& run);

}  // namespace morvo::cli
