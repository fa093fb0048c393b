#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <variant>

#include "engine/game.h"
#include "engine/levels.h"
#include "engine/played_game.h"

namespace morvo::cli {

// "transcript": print the game so far.
struct TranscriptRequest {};

// One line of a session: a player's command, "level NAME", "load TEXT" (the
// game read from TEXT) or "transcript".
using SessionCommand = std::variant<PlayerCommand, Level, PlayedGame, TranscriptRequest>;

// Puts the command of `line` into `command`; returns why it is none, else "".
std::string sessionCommandFromLine(std::string_view line, SessionCommand& command);

// The reader of a session's input, without the game: every line that is
// neither blank nor a comment must be a command, and a game to load must be
// read whole. Calls `run` with each; at the first line that is not one,
// reports it on `err` and returns kBadInput; else the status of
// CommandInput::finish.
using SessionCommandRun = std::function<void(const SessionCommand& command)>;
int readSessionCommands(std::istream& in, std::ostream& err, const SessionCommandRun& run);

}  // namespace morvo::cli
