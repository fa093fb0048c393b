#include "session_command.h"

#include <optional>
#include <string>

#include "command_input.h"
#include "engine/game.h"
#include "text_view.h"

namespace morvo::cli {

namespace {

// Runs one command line: a player's command or "level NAME"; false when it is
// not a command.
bool runCommand(OthelloGame& game, const std::string& line) {
  if (!line.starts_with("level ")) return runPlayerCommand(game, line);
  const auto level = levelFromKeyword(line.substr(line.find_first_not_of(' ', 5)));
  if (!level) return false;
  game.applyLevel(*level);
  return true;
}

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
  CommandInput input(in);
  std::string line;
  while (input.next(line)) {
    if (!runCommand(game, line)) {
      reportBadLine(err, input.lineNumber(),
                    "unknown command (a1..h8, pass, new, swap, level amateur|expert|master|"
                    "grandmaster)",
                    line);
      return kBadInput;
    }
    printState(view, out);
  }
  return input.finish(err);
}

}  // namespace morvo::cli
