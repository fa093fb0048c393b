// The exact hint as the page's player meets it: for each count of empty
// squares, the time the solver takes for a hint (one thread, a fresh solver
// and table each time, as each hint has) over positions of seeded random
// games, with the median, the slowest and the seed of the slowest. The
// hint's own cut-off is the largest count whose slowest stays under a
// budget, printed last.
//
//   morvo-bench-hint [--from EMPTIES] [--to EMPTIES] [--positions N] [--budget MS]

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/median.h"
#include "engine/player_hint.h"
#include "tests/support/plain_solver.h"

namespace {

struct Options {
  int from = 10;
  int to = 20;
  int positions = 200;
  double budgetMillis = 100;
};

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--from") {
      options.from = std::stoi(value);
    } else if (name == "--to") {
      options.to = std::stoi(value);
    } else if (name == "--positions") {
      options.positions = std::stoi(value);
    } else if (name == "--budget") {
      options.budgetMillis = std::stod(value);
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.from < 1 || options.to > 60 || options.positions < 1) {
    return std::nullopt;
  }
  return options;
}

struct Row {
  double medianMillis;
  double slowestMillis;
  unsigned slowestSeed;
};

Row timeHints(int empties, int positions) {
  std::vector<double> millis;
  Row row{0, 0, 0};
  for (unsigned seed = 1; seed <= static_cast<unsigned>(positions); ++seed) {
    const morvo::SolverBoard board = morvo::test::randomEndgame(seed, empties);
    const auto started = std::chrono::steady_clock::now();
    morvo::solvedHint(board);
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - started;
    millis.push_back(taken.count());
    if (taken.count() > row.slowestMillis) row = {0, taken.count(), seed};
  }
  row.medianMillis = median(millis);
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parseOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: morvo-bench-hint [--from EMPTIES] [--to EMPTIES] [--positions N] "
                 "[--budget MS]\n";
    return 2;
  }
  std::printf("%7s %9s %10s %11s %12s\n", "empties", "positions", "median ms", "slowest ms",
              "slowest seed");
  int largestWithin = 0;
  bool overBudget = false;
  for (int empties = options->from; empties <= options->to; ++empties) {
    const Row row = timeHints(empties, options->positions);
    std::printf("%7d %9d %10.2f %11.2f %12u\n", empties, options->positions, row.medianMillis,
                row.slowestMillis, row.slowestSeed);
    std::fflush(stdout);
    overBudget = overBudget || row.slowestMillis >= options->budgetMillis;
    if (!overBudget) largestWithin = empties;
  }
  std::printf("largest empties with the slowest under %.0f ms: %d\n", options->budgetMillis,
              largestWithin);
  return 0;
}
