/*
 * Answers position lines with the computer's best move. The arguments are parsed once into a
 * BestOptions, and then readPositions hands each position's record to a callback that sets it up
 * for the level, times the search and prints one line. The record carries the result: the search
 * leaves the chosen square and its counters in it, and the printing reads them back.
 */
#include "best_command.h"

#include <chrono>
#include <optional>

#include "command_input.h"
#include "engine/computer_search.h"
#include "engine/computer_turn.h"
#include "engine/position_text.h"
#include "engine/reference_search.h"
#include "position_input.h"
#include "threads_option.h"

namespace morvo::cli {

namespace {

struct BestOptions {
  Level level = Level::Amateur;
  bool reference = false;
  bool stats = false;
  bool values = false;
  std::optional<int> threads;
};

std::optional<BestOptions> parseOptions(std::span<const std::string_view> args, std::ostream& err) {
  BestOptions options;
  bool haveLevel = false;
  for (std::size_t index = 0; index < args.size(); ++index) {
    const std::string_view arg = args[index];
    if (arg == "--threads") {
      options.threads = readThreadsOption(args, index, "best", err);
      if (!options.threads) return std::nullopt;
      // readThreadsOption leaves index past the option and its value, so it steps back one for the
      // loop's own ++index: with "--threads" at 0 and its value at 1, index goes to 2, back to 1,
      // then on to 2.
      --index;
    } else if (arg == "--reference") {
      options.reference = true;
    } else if (arg == "--stats") {
      options.stats = true;
    } else if (arg == "--values") {
      options.values = true;
    } else if (auto level = levelFromKeyword(arg); level && !haveLevel) {
      options.level = *level;
      haveLevel = true;
    } else if (level) {
      // The level declared in the condition above is still in scope here, so a keyword that failed
      // only on haveLevel lands in this branch instead of being called unknown.
      err << "morvo-cli best: a second LEVEL '" << arg << "' (one level only)\n";
      return std::nullopt;
    } else {
      err << "morvo-cli best: unknown level or option '" << arg
          << "' (levels: " << levelKeywordList(", ", ", ") << ")\n";
      return std::nullopt;
    }
  }
  if (!haveLevel) {
    err << "morvo-cli best: missing LEVEL (" << levelKeywordList(", ", " or ") << ")\n";
    return std::nullopt;
  }
  return options;
}

// Runs the form of the search the options ask for; the values only when asked.
std::vector<PlyOneValue> search(GameRecord& rec, const BestOptions& options) {
  // Stays empty unless --values was given, so that the printing loop then adds nothing.
  std::vector<PlyOneValue> values;
  if (options.reference && options.values) return referencePlyOneValues(rec);
  if (options.reference) {
    referenceBestMove(rec);
  } else {
    searchComputerMove(rec, options.values ? &values : nullptr);
  }
  return values;
}

}  // namespace

int runBest(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
  const std::optional<BestOptions> options = parseOptions(args, err);
  if (!options) return kBadInput;
  if (options->threads) setSearchThreads(*options->threads);
  return readPositions(in, err, [&](GameRecord& rec) {
    // Once the answers cannot be written, the rest are not searched for.
    if (!out) return;
    setUpSearchPosition(rec, options->level);
    // The clock starts after the set-up, so the microseconds cover the search alone.
    const auto started = std::chrono::steady_clock::now();
    const std::vector<PlyOneValue> values = search(rec, *options);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    out << (rec.chosenSquare == 0 ? std::string("pass") : squareName(rec.chosenSquare));
    for (const PlyOneValue& v : values) out << ' ' << squareName(v.square) << ':' << v.value;
    if (options->stats) {
      out << ' ' << rec.stats.scanCalls << ' ' << rec.stats.evalCalls << ' ' << micros.count();
    }
    out << std::endl;
  });
}

}  // namespace morvo::cli
