// morvo-bench-compare: the fast and the straightforward search side by side,
// on the positions of seeded games. Per level and stage of the game: the
// median and the worst time per move of the fast form on one thread and on
// THREADS threads and of the straightforward form, and how many times faster
// the fast form is (one thread on the medians; one thread and THREADS threads
// on the position that costs the straightforward form most).
//
// usage: morvo-bench-compare [GAMES_PER_LEVEL [FIRST_SEED [THREADS [REPEATS]]]]
//
// THREADS defaults to the search's own default. Each search runs REPEATS
// times (default 1) and its fastest time is kept, which on a busy machine
// keeps the other programs' share out of the figures. Before the timings the
// searches of one game on THREADS threads bring the memory of the threads'
// tables in, which the game does once.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/fast/fast_search.h"
#include "engine/position_text.h"
#include "engine/reference_search.h"
#include "median.h"
#include "tests/support/seeded_positions.h"

namespace {

using morvo::GameRecord;
using morvo::Level;
using morvo::SeededPosition;

enum Stage { Opening, Midgame, LateMidgame, Endgame, kStages };
constexpr const char* kStageNames[kStages] = {"moves 0-19", "moves 20-39", "move 40-midgame",
                                              "endgame"};

Stage stageOf(const SeededPosition& p) {
  if (p.moveNumber > morvo::levelGates(p.level).midgameLastMove) return Endgame;
  if (p.moveNumber >= 40) return LateMidgame;
  return p.moveNumber >= 20 ? Midgame : Opening;
}

template <typename Search>
double millisecondsOf(const SeededPosition& position, int repeats, Search search) {
  double fastest = 0;
  for (int run = 0; run < repeats; ++run) {
    GameRecord rec = morvo::searchRecordOf(position);
    const auto started = std::chrono::steady_clock::now();
    search(rec);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    fastest = run == 0 ? ms : std::min(fastest, ms);
  }
  return fastest;
}

struct Timing {
  double fast;
  double threaded;
  double reference;
};

std::vector<double> column(const std::vector<Timing>& timings, double Timing::*field) {
  std::vector<double> values;
  for (const Timing& t : timings) values.push_back(t.*field);
  return values;
}

double worst(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

void printRow(Level level, Stage stage, const std::vector<Timing>& timings) {
  if (timings.empty()) return;
  const std::vector<double> fast = column(timings, &Timing::fast);
  const std::vector<double> threaded = column(timings, &Timing::threaded);
  const std::vector<double> reference = column(timings, &Timing::reference);
  const Timing heaviest =
      *std::max_element(timings.begin(), timings.end(),
                        [](const Timing& a, const Timing& b) { return a.reference < b.reference; });
  std::printf("%-12s %-16s %5zu %9.3f %9.3f %9.3f %9.3f %10.3f %10.3f %7.1f %7.1f %7.1f\n",
              std::string(morvo::levelKeyword(level)).c_str(), kStageNames[stage], timings.size(),
              median(fast), worst(fast), median(threaded), worst(threaded), median(reference),
              worst(reference), median(reference) / median(fast),
              heaviest.reference / heaviest.fast, heaviest.reference / heaviest.threaded);
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 2;
  const int firstSeed = argc > 2 ? std::atoi(argv[2]) : 1;
  const int threads = argc > 3 ? std::atoi(argv[3]) : morvo::searchThreadCount();
  const int repeats = argc > 4 ? std::atoi(argv[4]) : 1;
  if (games <= 0 || firstSeed < 0 || threads <= 0 || repeats <= 0) {
    std::fprintf(stderr,
                 "morvo-bench-compare: usage: morvo-bench-compare [GAMES_PER_LEVEL [FIRST_SEED "
                 "[THREADS [REPEATS]]]]\n");
    return 2;
  }
  const auto fastOn = [](int count) {
    return [count](GameRecord& r) {
      morvo::setSearchThreadCount(count);
      morvo::fastSearchBestMove(r);
    };
  };
  morvo::setSearchThreadCount(threads);
  morvo::seededGamePositions(Level::GrandMaster, static_cast<std::uint32_t>(firstSeed));
  std::printf(
      "fast form on 1 and on %d threads (hardware: %u); %d seeded games per level from seed %d; "
      "times in milliseconds, best of %d\n",
      threads, std::thread::hardware_concurrency(), games, firstSeed, repeats);
  std::printf("%-12s %-16s %5s %9s %9s %9s %9s %10s %10s %7s %7s %7s\n", "level", "stage", "moves",
              "fast med", "fast wst", "thr med", "thr wst", "strt med", "strt wst", "x med",
              "x hvy", "thr hvy");
  for (Level level : morvo::kAllLevels) {
    std::vector<Timing> byStage[kStages];
    for (int game = 0; game < games; ++game) {
      const auto seed = static_cast<std::uint32_t>(firstSeed + game);
      for (const SeededPosition& position : morvo::seededGamePositions(level, seed)) {
        const double fast = millisecondsOf(position, repeats, fastOn(1));
        const double threaded = millisecondsOf(position, repeats, fastOn(threads));
        const double reference =
            millisecondsOf(position, repeats, [](GameRecord& r) { morvo::referenceBestMove(r); });
        byStage[stageOf(position)].push_back({fast, threaded, reference});
      }
    }
    for (int stage = 0; stage < kStages; ++stage) {
      printRow(level, static_cast<Stage>(stage), byStage[stage]);
    }
  }
  return 0;
}
