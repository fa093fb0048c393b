/*
 * Builds the help text of morvo-cli, whole or for one command. commands() makes a table with one
 * entry a command, and both public functions draw on it: programUsage prints all the entries,
 * commandUsage the one asked for, moved left by outdented. Level names and the limits of threads,
 * solver table, hint and review come from the engine's own functions and constants, so the help
 * follows them.
 */
#include "usage.h"

#include <vector>

#include "engine/computer_search.h"
#include "engine/levels.h"
#include "engine/player_hint.h"
#include "engine/review/game_review.h"
#include "engine/solver/endgame_solver.h"

namespace morvo::cli {

namespace {

// The layout is a contract with the printers: the synopsis has no newline at its end, since
// synopsisLine adds it, and the description must end with one, since outdented cuts it at the
// newlines.
struct CommandHelp {
  // Views a string literal, so it stays valid when the table is gone.
  std::string_view name;
  // May be empty, as for session, or run over two lines, as for match, whose second line brings
  // its own indent.
  std::string synopsis;     // after the command's name
  std::string description;  // its lines indented by six blanks
};

// The --threads paragraph that best, review, gtp and match share; solve words its own. It ends
// with a newline, so it can close a description.
std::string threadsOption() {
  // Fills both places in the text: a maximum of 8 gives "1 to 8" and "at most 8".
  const std::string most = std::to_string(maxSearchThreads());
  return "      --threads N  searches on N threads, 1 to " + most +
         " (the default is one a\n"
         "                 core, at most " +
         most + "; the same moves and values whatever N).\n";
}

// A function and not a constant table, because the texts include results of calls such as
// maxSearchThreads(). The entries are printed in this order. A new command needs an entry here to
// have any help: commandUsage returns nullopt for a name it does not find.
std::vector<CommandHelp> commands() {
  // Adjacent literals join before any + is applied, so each + needs a std::string on one side;
  // hence std::to_string, as a bare number added to a literal would move a pointer. The --hash
  // limits are the constants its parser in solve_command.cpp checks against, but command words and
  // status numbers are plain text, so a change to a parser must be repeated here.
  return {
      {"best", "LEVEL [--reference] [--values] [--stats] [--threads N]",
       "      For each position on standard input print the move of the side to\n"
       "      move, as the computer would play it (such as d3), or 'pass'.\n"
       "      LEVEL: " +
           levelKeywordList(", ", ", ") +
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
           "                 moves and values, slower).\n" +
           threadsOption()},
      {"solve", "[--all] [--stats] [--threads N] [--hash MB]",
       "      For each position on standard input (as for best, or an OBF line\n"
       "      such as '...-- X; C7:+18;') print the best move of the side to move\n"
       "      with perfect play and the exact final disc difference for that side,\n"
       "      the empty squares of a finished game counted to its winner (such as\n"
       "      c7 +18); 'pass +18' when the side must pass, 'over +4' when the game\n"
       "      is over. A bad line is reported and the other lines are answered.\n"
       "      --all      prints every legal move with its exact value, best first,\n"
       "                 as the FFO files list them (such as C7:+18; G2:+14;).\n"
       "      --stats    adds three numbers: nodes, microseconds and nodes per\n"
       "                 second of the solve.\n"
       "      --threads N  solves on N threads, as for best (the same values).\n"
       "      --hash MB  the size of the solver's table in megabytes, 1 to " +
           std::to_string(kMostSolverTableMegabytes) + "\n                 (" +
           std::to_string(kDefaultSolverTableMegabytes) +
           " when not given; its memory is taken as it is used).\n"
           "      When standard error is a terminal the solve shows its progress there;\n"
           "      Ctrl+C ends the solve under way and the input there (status 130).\n"},
      {"session", "",
       "      Play through the game's commands read from standard input, one a line:\n"
       "      a square (a1..h8, either case), pass, new, swap, undo, redo, hint,\n"
       "      level LEVEL, load TEXT, transcript (undo takes back your last move or\n"
       "      pass with Morvo's answer, or the last new or swap; redo plays it again).\n"
       "      Prints the window's state after start-up and after every command, as\n"
       "      BOARD|COMPUTER SCORE|YOUR SCORE|RESULT|LEVEL: BOARD is 64 characters\n"
       "      as in a position, with + for an empty square marked as your legal\n"
       "      move, then the texts of the four labels (such as 'Morvo: 2', 'You: 2',\n"
       "      'You win', 'Amateur'). A message box shows as a line 'message: TEXT'\n"
       "      before the state.\n"
       "      load TEXT  plays on from the game of TEXT, at the level in force:\n"
       "                 a transcript (the squares played from the standard start,\n"
       "                 dark first, passes left out, such as f5d6c3; case,\n"
       "                 blanks, commas and move numbers do not matter), a\n"
       "                 position, a transcript and then the position it leads to\n"
       "                 (for a game Morvo opened), a position and then the moves\n"
       "                 from it, or a game in GGF, the format of online play.\n"
       "                 Every move must be legal.\n"
       "      transcript  prints 'transcript: MOVES' instead of the state, with\n"
       "                 'position: POSITION' after it, the board now, for a game\n"
       "                 Morvo opened, or before it, the start, for a game loaded\n"
       "                 from another position; then 'ggf: GAME', the game in GGF.\n"
       "      hint       prints instead of the state the move Morvo would play in\n"
       "                 your place at the level in force, as 'Hint: e6.'; with at\n"
       "                 most " +
           std::to_string(kMostExactHintEmpties) +
           " empty squares the solver's best move with the\n"
           "                 final margin of perfect play, as 'Hint: e6, wins by 4.'\n"
           "                 ('loses by 2', 'draws'). The game is left as it was.\n"},
      {"review", "[--threads N] [FILE]",
       "      Review a game: read its transcript from FILE (or standard input\n"
       "      without one), as session's load TEXT reads it, and print a table of\n"
       "      its turns: the move number, the player (You for dark, or the side\n"
       "      that did not open a game Morvo opened), the square played or pass;\n"
       "      for each of your moves the move Morvo would have played there at\n"
       "      Grand Master; and from " +
           std::to_string(kReviewSolverEmpties) +
           " empty squares on, the exact final disc\n"
           "      difference for you after the turn (Score), your best move with its\n"
           "      score (Best), and the discs your move lost against it, the " +
           std::to_string(kMarkedLosses) +
           "\n"
           "      biggest losses marked (biggest loss). The game must be readable\n"
           "      whole: a bad one is reported naming the input (status 2).\n" +
           threadsOption()},
      {"gtp", "[--level LEVEL] [--threads N]",
       "      Speak the Go Text Protocol (version 2) for Othello on standard input\n"
       "      and output, so that GTP controllers can play against the computer.\n"
       "      Black (dark) moves first; morvo-level LEVEL changes the level.\n" +
           threadsOption()},
      {"match",
       "--opponent \"COMMAND ARGS\" [--games N] [--level LEVEL] [--threads N]\n"
       "        [--move-time SECONDS]",
       "      Play N games (alternating colours) against a GTP Othello engine\n"
       "      started from COMMAND, refereed by our own rules; print each game\n"
       "      and a table of results and times. Where the engine's showboard has\n"
       "      a line 'Next move: Black', 'Next move: White' or 'Game ended', it\n"
       "      must agree with the referee's.\n"
       "      --move-time SECONDS  the time the engine has for each reply (60 when\n"
       "                 not given): an engine that takes longer for a move loses\n"
       "                 that game on time and is started afresh for the next;\n"
       "                 a late reply to any other command ends the match.\n" +
           threadsOption()},
  };
}

// Closes both the whole help and each command's own. The status numbers are written out, so a
// change to kStreamFailure, the 1 here, must be made in this text too.
const char* const kInputAndFaults =
    "Blank lines and lines starting with # are skipped, and a UTF-8 byte order\n"
    "mark at the start of the input. Bad input is reported on standard error\n"
    "with its line number, and the exit status is 2; a match that cannot be\n"
    "played to the end exits with status 1, and so does a command whose\n"
    "standard input cannot be read or whose standard output cannot be written.\n";

std::string synopsisLine(const CommandHelp& command) {
  // An empty synopsis gets no blank before it: session gives just "session" and the newline, gtp
  // gives "gtp [--level LEVEL] [--threads N]".
  return std::string(command.name) + (command.synopsis.empty() ? "" : " ") + command.synopsis +
         '\n';
}

// The description as a command's own usage shows it: indented by two blanks.
std::string outdented(const std::string& description) {
  // Four of the six blanks come off, so two are left; deeper lines keep their extra indent and
  // options stay lined up.
  constexpr std::string_view kDeeper = "    ";
  std::string text;
  for (std::size_t start = 0; start < description.size();) {
    // One past the newline, so the line carries its newline along. Without a final newline find
    // would give npos, and npos + 1 is 0: start would go back to 0 and the loop would never end.
    const std::size_t end = description.find('\n', start) + 1;
    const std::string_view line = std::string_view(description).substr(start, end - start);
    // A line with fewer than four leading blanks is kept whole, so nothing but blanks is cut.
    text += line.starts_with(kDeeper) ? line.substr(kDeeper.size()) : line;
    start = end;
  }
  return text;
}

}  // namespace

std::string programUsage() {
  std::string text = "usage: morvo-cli COMMAND [ARGS]\n\ncommands:\n";
  for (const CommandHelp& command : commands()) {
    text += "  " + synopsisLine(command) + command.description;
  }
  return text +
         "\n"
         "options:\n"
         "  --help     show this text (after a command: that command's usage)\n"
         "  --version  show the version\n"
         "\n" +
         kInputAndFaults;
}

// The name must match exactly, case included; any other, an empty one too, gives nullopt.
std::optional<std::string> commandUsage(std::string_view name) {
  for (const CommandHelp& command : commands()) {
    if (command.name == name) {
      // The synopsis line ends with its own newline, so the "\n" after it makes a blank line
      // before the description; the one before kInputAndFaults does the same.
      return "usage: morvo-cli " + synopsisLine(command) + "\n" + outdented(command.description) +
             "\n" + kInputAndFaults;
    }
  }
  return std::nullopt;
}

}  // namespace morvo::cli
