#include "session_command.h"

#include <string>

#include "session_input.h"
#include "text_view.h"

namespace morvo::cli {

namespace {

void printState(TextView& view, std::ostream& out) {
  std::string message;
  if (view.takeMessage(message)) out << "message: " << message << '\n';
  out << view.stateLine() << std::endl;
}

}  // namespace

int runSession(std::istream& in, std::ostream& out, std::ostream& err) {
  TextView view;
  OthelloGame game(view);
  game.start();
  printState(view, out);
  return readSessionCommands(in, err, [&](const SessionCommand& command) {
    if (!out) return;
    if (const auto* level = std::get_if<Level>(&command)) {
      game.applyLevel(*level);
    } else {
      runPlayerCommand(game, std::get<PlayerCommand>(command));
    }
    printState(view, out);
  });
}

}  // namespace morvo::cli
