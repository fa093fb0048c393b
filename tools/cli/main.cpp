// morvo-cli: the computer player and the game's commands on the command line.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "best_command.h"
#include "command_input.h"
#include "engine/computer_search.h"
#include "engine/levels.h"
#include "gtp_command.h"
#include "match_command.h"
#include "session_command.h"

namespace {

const std::string kUsage =
    "usage: morvo-cli COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  best LEVEL [--reference] [--values] [--stats] [--threads N]\n"
    "      For each position on standard input print the move of the side to\n"
    "      move, as the computer would play it (such as d3), or 'pass'.\n"
    "      LEVEL: " +
    morvo::levelKeywordList(", ", ", ") +
    ".\n"
    "      A position is a board of 64 characters, row 1 first, each row from\n"
    "      column a: X dark, O light, - empty; then optionally, after blank\n"
    "      space, the side to move, X or O (O when not given), and a comment\n"
    "      starting with ; or # (such as '...-- X; G8:+18;').\n"
    "      --values   adds every legal first move with the search's own value\n"
    "                 of it, in the search's order (such as d3:12 c4:12 f5:-3):\n"
    "                 the evaluation it chose by, not a final disc margin.\n"
    "      --stats    adds three numbers: scans (flip computations), static\n"
    "                 evaluations and microseconds of the search.\n"
    "      --reference  uses the straightforward form of the search (the same\n"
    "                 moves and values, slower).\n"
    "      --threads N  searches on N threads, 1 to " +
    std::to_string(morvo::maxSearchThreads()) +
    " (the default is one a\n"
    "                 core, at most " +
    std::to_string(morvo::maxSearchThreads()) +
    "; the same moves and values whatever N).\n"
    "  session\n"
    "      Play through the game's commands read from standard input, one a line:\n"
    "      a square (a1..h8, either case), pass, new, swap, undo, redo, level\n"
    "      LEVEL (undo takes back your last move or pass with Morvo's answer,\n"
    "      or the last new or swap; redo plays it again). Prints\n"
    "      the window's state after start-up and after every command, as\n"
    "      BOARD|COMPUTER SCORE|YOUR SCORE|RESULT|LEVEL: BOARD is 64 characters\n"
    "      as in a position, with + for an empty square marked as your legal\n"
    "      move, then the texts of the four labels (such as 'Morvo: 2', 'You: 2',\n"
    "      'You win', 'Amateur'). A message box shows as a line 'message: TEXT'\n"
    "      before the state.\n"
    "  gtp [--level LEVEL] [--threads N]\n"
    "      Speak the Go Text Protocol (version 2) for Othello on standard input\n"
    "      and output, so that GTP controllers can play against the computer.\n"
    "      Black (dark) moves first; morvo-level LEVEL changes the level.\n"
    "      --threads N as for best, here and for match.\n"
    "  match --opponent \"COMMAND ARGS\" [--games N] [--level LEVEL] [--threads N]\n"
    "        [--move-time SECONDS]\n"
    "      Play N games (alternating colours) against a GTP Othello engine\n"
    "      started from COMMAND, refereed by our own rules; print each game\n"
    "      and a table of results and times. Where the engine's showboard has\n"
    "      a line 'Next move: Black', 'Next move: White' or 'Game ended', it\n"
    "      must agree with the referee's.\n"
    "      --move-time SECONDS  the time the engine has for each reply (60 when\n"
    "                 not given): an engine that takes longer for a move loses\n"
    "                 that game on time and is started afresh for the next;\n"
    "                 a late reply to any other command ends the match.\n"
    "\n"
    "options:\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "\n"
    "Blank lines and lines starting with # are skipped, and a UTF-8 byte order\n"
    "mark at the start of the input. Bad input is reported on standard error\n"
    "with its line number, and the exit status is 2; a match that cannot be\n"
    "played to the end exits with status 1.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << "morvo-cli: missing command\n\n" << kUsage;
    return morvo::cli::kBadInput;
  }
  const std::string_view command = args.front();
  const std::span<const std::string_view> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "morvo-cli " << MORVO_VERSION << '\n';
    return 0;
  }
  if (command == "best") return morvo::cli::runBest(rest, std::cin, std::cout, std::cerr);
  if (command == "gtp") return morvo::cli::runGtp(rest, std::cin, std::cout, std::cerr);
  if (command == "match") return morvo::cli::runMatch(rest, std::cout, std::cerr);
  if (command == "session" && rest.empty()) {
    return morvo::cli::runSession(std::cin, std::cout, std::cerr);
  }
  if (command == "session") {
    std::cerr << "morvo-cli session: unexpected argument '" << rest.front() << "'\n";
    return morvo::cli::kBadInput;
  }
  std::cerr << "morvo-cli: unknown command '" << command << "'\n\n" << kUsage;
  return morvo::cli::kBadInput;
}
