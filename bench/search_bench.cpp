// Times the computer's search, per level and stage of the game, on the
// positions of seeded games played at that level, and prints one table per
// level: time per move, scans and evaluations per second, and the level's
// total time, scans and evaluations.
//
//   morvo-bench-search [--games N] [--seed S] [--level LEVEL]... [--form reference|fast]
//                      [--stage-limit SECONDS] [--threads N]
//
// A stage whose positions take longer than --stage-limit in total stops early;
// the table says how many positions it measured.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/fast/fast_search.h"
#include "engine/position_text.h"
#include "engine/reference_search.h"
#include "tests/support/seeded_positions.h"

namespace {

using morvo::Level;

// Defaults for a run without arguments; levels stays empty here so that parseOptions can tell
// whether a level was named.
struct Options {
  int games = 4;
  unsigned seed = 1;
  bool fast = false;
  double stageLimitSeconds = 60;
  std::vector<Level> levels;
};

// Figures of one stage at one level: one entry in seconds per measured position, while scans and
// evals are sums over those same positions.
struct StageResult {
  std::vector<double> seconds;
  long long scans = 0;
  long long evals = 0;
};

// Ten moves make a stage, so move 37 gives 3. The cap at 5 keeps later moves inside measureLevel's
// six-element arrays.
int stageOf(int moveNumber) { return std::min(moveNumber / 10, 5); }

[[noreturn]] void usage(std::string_view bad) {
  std::fprintf(stderr,
               "morvo-bench-search: bad argument '%.*s'\n"
               "usage: morvo-bench-search [--games N] [--seed S] [--level LEVEL]... "
               "[--form reference|fast] [--stage-limit SECONDS] [--threads N]\n",
               static_cast<int>(bad.size()), bad.data());
  std::exit(2);
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) usage(arg);
    const char* value = argv[++i];
    if (arg == "--games") {
      options.games = std::atoi(value);
    } else if (arg == "--seed") {
      options.seed = static_cast<unsigned>(std::atoi(value));
    } else if (arg == "--form" &&
               (value == std::string_view("reference") || value == std::string_view("fast"))) {
      options.fast = value == std::string_view("fast");
    } else if (arg == "--stage-limit") {
      options.stageLimitSeconds = std::atof(value);
    } else if (arg == "--threads") {
      morvo::setSearchThreadCount(std::atoi(value));
    } else if (const auto level = morvo::levelFromKeyword(value); arg == "--level" && level) {
      options.levels.push_back(*level);
    } else {
      usage(value);
    }
  }
  if (options.levels.empty())
    options.levels.assign(std::begin(morvo::kAllLevels), std::end(morvo::kAllLevels));
  return options;
}

// Takes the upper of the two middle values when the number is even: 1, 2, 3, 4 gives 3. The list
// must not be empty, which measureLevel ensures by skipping stages without figures.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Games take consecutive seeds: seed 1 with 4 games plays seeds 1 to 4, so a larger game count
// keeps the earlier games and adds to them.
std::vector<morvo::SeededPosition> positionsOf(Level level, const Options& options) {
  std::vector<morvo::SeededPosition> positions;
  for (int game = 0; game < options.games; ++game) {
    const auto played =
        morvo::seededGamePositions(level, options.seed + static_cast<unsigned>(game));
    positions.insert(positions.end(), played.begin(), played.end());
  }
  return positions;
}

void measureLevel(Level level, const Options& options) {
  StageResult stages[6];
  double stageTotal[6] = {};
  const std::vector<morvo::SeededPosition> positions = positionsOf(level, options);
  for (const morvo::SeededPosition& position : positions) {
    morvo::GameRecord rec = morvo::searchRecordOf(position);
    const int stage = stageOf(rec.moveNumber);
    if (stageTotal[stage] > options.stageLimitSeconds) continue;
    const auto started = std::chrono::steady_clock::now();
    if (options.fast) {
      morvo::fastSearchBestMove(rec);
    } else {
      morvo::referenceBestMove(rec);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    stageTotal[stage] += seconds;
    stages[stage].seconds.push_back(seconds);
    stages[stage].scans += rec.stats.scanCalls;
    stages[stage].evals += rec.stats.evalCalls;
  }
  std::printf("\n%s, %s search, %zu positions from %d seeded games, threads: %d\n",
              std::string(morvo::levelName(level)).c_str(), options.fast ? "fast" : "reference",
              positions.size(), options.games, morvo::searchThreadCount());
  std::printf("%-8s %9s %12s %12s %14s %14s\n", "moves", "positions", "median ms", "worst ms",
              "scans/s", "evals/s");
  StageResult total;
  double totalSeconds = 0;
  for (int stage = 0; stage < 6; ++stage) {
    const StageResult& r = stages[stage];
    if (r.seconds.empty()) continue;
    total.scans += r.scans;
    total.evals += r.evals;
    totalSeconds += stageTotal[stage];
    const double worst = *std::max_element(r.seconds.begin(), r.seconds.end());
    const double busy = stageTotal[stage] > 0 ? stageTotal[stage] : 1e-9;
    const std::string moves =
        stage < 5 ? std::to_string(stage * 10) + "-" + std::to_string(stage * 10 + 9)
                  : std::string("50-59");
    std::printf("%-8s %9zu %12.2f %12.2f %14.0f %14.0f\n", moves.c_str(), r.seconds.size(),
                median(r.seconds) * 1e3, worst * 1e3, static_cast<double>(r.scans) / busy,
                static_cast<double>(r.evals) / busy);
    std::fflush(stdout);
  }
  // On one thread the counts repeat exactly from run to run, the time only
  // roughly: the figures to compare two builds of the search by.
  std::printf("total %14.1f ms %14lld scans %14lld evals\n", totalSeconds * 1e3, total.scans,
              total.evals);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  for (Level level : options.levels) measureLevel(level, options);
  return 0;
}
