#include "session_command.h"

#include <cctype>
#include <optional>
#include <string>

#include "command_input.h"
#include "engine/game.h"
#include "engine/position_text.h"
#include "text_view.h"

namespace morvo::cli {

namespace {

// A square named as the cells are, its column letter in either case.
std::optional<int> squareOf(const std::string& line) {
  if (line.size() != 2) return std::nullopt;
  const char column = static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
  return squareFromName(std::string{column, line[1]});
}

// Runs one command line; false when it is not a command.
bool runCommand(OthelloGame& game, const std::string& line) {
  if (const auto square = squareOf(line)) {
    game.onCellClicked(squareRow(*square), squareCol(*square));
  } else if (line == "pass") {
    game.onPass();
  } else if (line == "new") {
    game.onNewGame();
  } else if (line == "swap") {
    game.onSwapSides();
  } else if (line.starts_with("level ")) {
    const std::string name = line.substr(line.find_first_not_of(' ', 5));
    const auto level = levelFromKeyword(name);
    if (!level) return false;
    game.applyLevel(*level);
  } else {
    return false;
  }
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
