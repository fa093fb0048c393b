/*
 * Solves the positions of the input and prints an answer line for each. runSolve parses the
 * options first, then builds a single EndgameSolver for the whole input, and readSolvePositions
 * calls back once for each good line. The solver gets the progress callback and the interrupt flag
 * through its settings; a stopped solve makes the line callback return false, which ends the
 * reading.
 */
#include "solve_command.h"

#include <charconv>
#include <chrono>
#include <optional>

#include "command_input.h"
#include "engine/computer_search.h"
#include "engine/position_text.h"
#include "solve_input.h"
#include "solve_interrupt.h"
#include "solve_output.h"
#include "threads_option.h"

namespace morvo::cli {

namespace {

struct SolveOptions {
  bool every = false;
  bool stats = false;
  // Empty leaves the thread count as searchThreads() already has it.
  std::optional<int> threads;
  std::size_t tableMegabytes = kDefaultSolverTableMegabytes;
};

std::optional<std::size_t> readHashOption(std::span<const std::string_view> args,
                                          std::size_t& index, std::ostream& err) {
  ++index;
  std::size_t megabytes = 0;
  if (index < args.size()) {
    const std::string_view text = args[index];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), megabytes);
    // The whole argument must be the number: "64M" stops before its end and is refused, as are 0
    // and a number too big for size_t.
    if (error == std::errc() && end == text.data() + text.size() && megabytes >= 1 &&
        megabytes <= kMostSolverTableMegabytes) {
      return megabytes;
    }
  }
  err << "morvo-cli solve: --hash needs a number of megabytes from 1 to "
      << kMostSolverTableMegabytes;
  if (index < args.size()) err << ", not '" << args[index] << "'";
  err << '\n';
  return std::nullopt;
}

std::optional<SolveOptions> parseOptions(std::span<const std::string_view> args,
                                         std::ostream& err) {
  SolveOptions options;
  for (std::size_t index = 0; index < args.size(); ++index) {
    const std::string_view arg = args[index];
    if (arg == "--threads") {
      options.threads = readThreadsOption(args, index, "solve", err);
      if (!options.threads) return std::nullopt;
      // readThreadsOption has stepped past both words and the loop steps once more: from
      // "--threads" at 0 it leaves 2, this makes it 1, and ++index gives 2 again. readHashOption
      // stays on its value and needs no such step back.
      --index;
    } else if (arg == "--hash") {
      const std::optional<std::size_t> megabytes = readHashOption(args, index, err);
      if (!megabytes) return std::nullopt;
      options.tableMegabytes = *megabytes;
    } else if (arg == "--all") {
      options.every = true;
    } else if (arg == "--stats") {
      options.stats = true;
    } else {
      err << "morvo-cli solve: unknown option '" << arg << "'\n";
      return std::nullopt;
    }
  }
  return options;
}

// "line 3: 24 empties, searching c7, best so far d8 +10", over the last one.
void showProgress(std::ostream& progress, int lineNumber, const SolveProgress& at) {
  progress << "\rline " << lineNumber << ": " << at.empties << " empties, searching "
           << squareName(at.searching);
  if (at.haveBest)
    progress << ", best so far " << squareName(at.bestSquare) << ' ' << signedValue(at.bestValue);
  // Erases to the end of the row, so a shorter text leaves no tail of a longer one.
  progress << "\x1b[K" << std::flush;
}

}  // namespace

int runSolve(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
             std::ostream& err, std::ostream* progress) {
  const std::optional<SolveOptions> options = parseOptions(args, err);
  if (!options) return kBadInput;
  // Must come before the settings, which take their thread count from searchThreads().
  if (options->threads) setSearchThreads(*options->threads);
  const InterruptFlag interrupt;
  int lineNumber = 0;
  SolverSettings settings{searchThreads(), options->tableMegabytes, &interrupt.flag(), {}};
  if (progress != nullptr) {
    settings.progress = [&](const SolveProgress& at) { showProgress(*progress, lineNumber, at); };
  }
  EndgameSolver solver(std::move(settings));
  const int status = readSolvePositions(in, err, [&](SolverBoard board, int line) {
    // The progress callback reads this by reference, so it must be set before the solve.
    lineNumber = line;
    const auto started = std::chrono::steady_clock::now();
    const SolveResult result = solver.solve(board, options->every);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    if (progress != nullptr) *progress << "\r\x1b[K" << std::flush;
    if (result.outcome == SolveOutcome::Stopped) {
      err << "morvo-cli: line " << line << ": solve stopped by an interrupt\n";
      return false;
    }
    out << solvedText(result, options->every);
    if (options->stats) {
      // 1,000 nodes in 4 microseconds give 250,000,000 a second; a solve timed at 0 gives 0
      // instead of a division by zero.
      const auto perSecond = micros.count() > 0 ? result.nodes * 1'000'000 / micros.count() : 0;
      out << ' ' << result.nodes << ' ' << micros.count() << ' ' << perSecond;
    }
    out << std::endl;
    return true;
  });
  // An interrupt outranks the status of bad lines read before it.
  return interrupt.raised() ? kInterrupted : status;
}

}  // namespace morvo::cli
