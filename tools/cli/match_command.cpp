/*
 * Plays a series of games between the built-in engine and an external GTP program, then prints a
 * summary table. The options are parsed in full before the opponent is started, and one opponent
 * process serves game after game, replaced only when it has run out of time. Each game is printed,
 * its notices and time loss are reported, and its result is added to the tally. A fault ends the
 * run with status 1 before the table, while bad arguments give kBadInput.
 */
#include "match_command.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "command_input.h"
#include "engine/computer_search.h"
#include "engine/whole_number.h"
#include "gtp_process.h"
#include "gtp_text.h"
#include "level_option.h"
#include "match_game.h"
#include "split_command_line.h"
#include "threads_option.h"

namespace morvo::cli {

namespace {

constexpr int kMatchFault = 1;
constexpr int kMaxGames = 10000;
constexpr int kDefaultMoveSeconds = 60;
// One day, 86400 seconds.
constexpr int kMaxMoveSeconds = 24 * 60 * 60;

// An empty opponent marks the option as missing, since a command needs at least one word. Empty
// threads leave the search's thread setting untouched.
struct MatchOptions {
  std::vector<std::string> opponent;
  int games = 2;
  std::chrono::seconds moveTime{kDefaultMoveSeconds};
  Level level = Level::Amateur;
  std::optional<int> threads;
};

// The whole number from 1 to `max` that `option` takes, or a message naming
// the option, what it counts and `value`.
std::optional<int> countOption(std::string_view option, std::string_view value,
                               std::string_view what, int max, std::ostream& err) {
  const std::optional<int> count = wholeNumberFromText(value, 1, max);
  if (!count) {
    err << "morvo-cli match: " << option << " needs " << what << " from 1 to " << max << ", not '"
        << value << "'\n";
  }
  return count;
}

std::optional<MatchOptions> parseOptions(std::span<const std::string_view> args,
                                         std::ostream& err) {
  MatchOptions options;
  // The loop header has no increment because each branch moves the index itself, past both the
  // option and its value.
  for (std::size_t index = 0; index < args.size();) {
    const std::string_view option = args[index];
    if (option == "--level") {
      const std::optional<Level> level = readLevelOption(args, index, "match", err);
      if (!level) return std::nullopt;
      options.level = *level;
      continue;
    }
    if (option == "--threads") {
      options.threads = readThreadsOption(args, index, "match", err);
      if (!options.threads) return std::nullopt;
      continue;
    }
    // The name and the presence of a value are tested together, before args[index + 1] is read.
    // From here on the option is one of three, so the last branches below can only concern
    // --opponent.
    if ((option != "--opponent" && option != "--games" && option != "--move-time") ||
        index + 1 >= args.size()) {
      err << "morvo-cli match: unknown option or missing value '" << option << "'\n";
      return std::nullopt;
    }
    const std::string_view value = args[index + 1];
    index += 2;
    if (option == "--games") {
      const std::optional<int> games = countOption(option, value, "a number", kMaxGames, err);
      if (!games) return std::nullopt;
      options.games = *games;
    } else if (option == "--move-time") {
      const std::optional<int> seconds =
          countOption(option, value, "a number of seconds", kMaxMoveSeconds, err);
      if (!seconds) return std::nullopt;
      options.moveTime = std::chrono::seconds(*seconds);
    } else if (auto words = splitCommandWords(value)) {
      options.opponent = std::move(*words);
    } else {
      err << "morvo-cli match: --opponent needs a command, not '" << value << "'\n";
      return std::nullopt;
    }
  }
  // Checked after the loop because the options may come in any order. It also catches a command
  // that was split into no words, which keeps opponent[0] valid in runMatch.
  if (options.opponent.empty()) {
    err << "morvo-cli match: missing --opponent \"COMMAND ARGS\"\n";
    return std::nullopt;
  }
  return options;
}

// The format must take exactly one double. Text beyond 31 characters is cut off, as snprintf never
// writes past the buffer.
std::string formatted(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Above 0 when Morvo won the game, below when it lost, 0 for a draw.
int morvoResult(const GameOutcome& game, bool morvoBlack) {
  // The outcome counts from Black's side, so the sign flips when Morvo is White: -12 becomes 12, a
  // win.
  return morvoBlack ? game.blackMinusWhite : -game.blackMinusWhite;
}

std::string colourWord(Colour colour) { return colour == Colour::Black ? "black" : "white"; }

// "B+12", "black lost on time" or "white resigned".
std::string scoreOf(const GameOutcome& game) {
  // Forfeits come first because they also set blackMinusWhite to plus or minus 64, which would
  // otherwise be shown as if the game had been played out to that score.
  if (game.timeLoss) return colourWord(game.timeLoss->colour) + " lost on time";
  if (game.resigned) return colourWord(*game.resigned) + " resigned";
  return scoreText(game.blackMinusWhite);
}

// Running totals over the finished games, all seen from Morvo's side whichever colour it had.
struct Tally {
  int wins = 0;
  int losses = 0;
  int draws = 0;
  int discDifference = 0;
  MoveTime morvo;
  MoveTime opponent;

  void add(const GameOutcome& game, bool morvoBlack) {
    const int result = morvoResult(game, morvoBlack);
    // Each comparison adds 0 or 1 and exactly one of the three holds, so wins, losses and draws
    // add up to the number of games; printTable relies on that.
    wins += result > 0;
    losses += result < 0;
    draws += result == 0;
    discDifference += morvoBlack ? game.blackMinusWhite : -game.blackMinusWhite;
    // Pairs each total with the side that player had in this game, so the times follow the player
    // and not the colour.
    for (auto [total, side] : {std::pair{&morvo, morvoBlack ? game.black : game.white},
                               std::pair{&opponent, morvoBlack ? game.white : game.black}}) {
      total->seconds += side.seconds;
      total->moves += side.moves;
    }
  }
};

std::string millisecondsPerMove(const MoveTime& time) {
  // A player that was never asked for a move shows 0.0 instead of dividing by zero. For example, 3
  // seconds over 30 moves give 100.0.
  return formatted("%.1f", time.moves == 0 ? 0.0 : 1000.0 * time.seconds / time.moves);
}

void printGame(std::ostream& out, int number, const GameOutcome& game, bool morvoBlack,
               const std::string& opponentName) {
  const std::string morvoColour = morvoBlack ? "black" : "white";
  // A game without moves prints "-", so that the transcript line is never blank.
  out << "game " << number << ": Morvo " << morvoColour << ", " << opponentName << ' '
      << (morvoBlack ? "white" : "black") << '\n'
      << (game.transcript.empty() ? "-" : game.transcript) << '\n';
  // A game stopped by a fault has no result: its disc difference is still 0 and would be printed
  // as a draw.
  if (game.fault) return;
  const int result = morvoResult(game, morvoBlack);
  out << "result: " << scoreOf(game) << ", "
      << (result > 0   ? "Morvo wins"
          : result < 0 ? "Morvo loses"
                       : "draw")
      << "\n\n";
}

void printTable(std::ostream& out, const MatchOptions& options, const Tally& tally) {
  char row[200];
  out << "level        games  wins  losses  draws  discs  Morvo ms/move  opponent ms/move\n";
  // The field widths match the headings above, so change both together. The keyword is copied into
  // a string because a string_view need not end in NUL as %s requires.
  std::snprintf(row, sizeof row, "%-11s  %5d  %4d  %6d  %5d  %+5d  %13s  %16s\n",
                std::string(levelKeyword(options.level)).c_str(),
                tally.wins + tally.losses + tally.draws, tally.wins, tally.losses, tally.draws,
                tally.discDifference, millisecondsPerMove(tally.morvo).c_str(),
                millisecondsPerMove(tally.opponent).c_str());
  out << row;
}

}  // namespace

int runMatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const std::optional<MatchOptions> options = parseOptions(args, err);
  if (!options) return kBadInput;
  if (options->threads) setSearchThreads(*options->threads);
  std::string problem;
  std::unique_ptr<GtpProcess> opponent =
      GtpProcess::start(options->opponent, options->moveTime, problem);
  if (!opponent) {
    err << "morvo-cli match: " << problem << '\n';
    return kMatchFault;
  }
  // Asked once for the whole match; a process started again later keeps this name.
  const std::optional<GtpReply> name = opponent->send("name");
  if (!name) {
    err << "morvo-cli match: no reply to 'name': " << opponent->problem() << '\n';
    return kMatchFault;
  }
  // Without a usable name the first word of the command stands in, which parseOptions guarantees
  // to exist.
  const std::string opponentName =
      name->success && !name->text.empty() ? printable(name->text) : options->opponent[0];
  EnginePlayer morvo(options->level);
  const MatchSide morvoSide{morvo, "Morvo"};
  Tally tally;
  // Outlives the single game so that a notice repeated in every game is printed only the first
  // time.
  std::set<std::string> noticed;
  for (int number = 1; number <= options->games; ++number) {
    // An engine that ran out of time may still be thinking, and would answer
    // the next command with its late move: the next game has a fresh one.
    if (opponent->timedOut()) {
      // The old process object is destroyed before the new one is started; assigning alone would
      // have both exist for a while.
      opponent.reset();
      opponent = GtpProcess::start(options->opponent, options->moveTime, problem);
      if (!opponent) {
        err << "morvo-cli match: game " << number << " not started: " << problem << '\n';
        return kMatchFault;
      }
    }
    // Built anew for each game because it holds a reference to the player, which a restart
    // replaces.
    const MatchSide opponentSide{*opponent, opponentName};
    // Morvo is Black in odd games, so the default of two games gives it each colour once.
    const bool morvoBlack = number % 2 == 1;
    const GameOutcome game = morvoBlack ? playRefereedGame(morvoSide, opponentSide)
                                        : playRefereedGame(opponentSide, morvoSide);
    // Printed before the fault is looked at, so that the moves leading up to a fault are still
    // shown.
    printGame(out, number, game, morvoBlack, opponentName);
    for (const std::string& notice : game.notices) {
      if (noticed.insert(notice).second) err << "morvo-cli match: " << notice << '\n';
    }
    if (game.timeLoss) {
      err << "morvo-cli match: game " << number << ": " << opponentName
          << " lost on time: " << game.timeLoss->reason << '\n';
    }
    if (game.fault) {
      err << "morvo-cli match: game " << number << " stopped: " << *game.fault << '\n';
      return kMatchFault;
    }
    tally.add(game, morvoBlack);
    // No more games for an output that takes no more, a closed pipe say.
    if (!out.flush()) return kMatchFault;
  }
  printTable(out, *options, tally);
  return 0;
}

}  // namespace morvo::cli
