// morvo-bench-compare: the fast and the straightforward search side by side,
// on the positions of seeded games, one thread. Per level and stage of the
// game: the median and the worst time per move of each form, and how many
// times faster the fast form is (on the medians, and on the position that
// costs the straightforward form most).
//
// usage: morvo-bench-compare [GAMES_PER_LEVEL [FIRST_SEED]]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/fast_search.h"
#include "engine/position_text.h"
#include "engine/search.h"
#include "tools/seeded_games/seeded_games.h"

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
double millisecondsOf(const SeededPosition& position, Search search) {
  GameRecord rec{};
  morvo::readBoard(position.board, rec);
  morvo::setUpSearchPosition(rec, position.level);
  const auto started = std::chrono::steady_clock::now();
  search(rec);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
      .count();
}

struct Timing {
  double fast;
  double reference;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printRow(Level level, Stage stage, const std::vector<Timing>& timings) {
  if (timings.empty()) return;
  std::vector<double> fast;
  std::vector<double> reference;
  for (const Timing& t : timings) {
    fast.push_back(t.fast);
    reference.push_back(t.reference);
  }
  const Timing heaviest =
      *std::max_element(timings.begin(), timings.end(),
                        [](const Timing& a, const Timing& b) { return a.reference < b.reference; });
  std::printf("%-12s %-16s %5zu %10.3f %10.3f %12.3f %12.3f %9.1f %9.1f\n",
              std::string(morvo::levelKeyword(level)).c_str(), kStageNames[stage], timings.size(),
              median(fast), *std::max_element(fast.begin(), fast.end()), median(reference),
              *std::max_element(reference.begin(), reference.end()),
              median(reference) / median(fast), heaviest.reference / heaviest.fast);
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 2;
  const int firstSeed = argc > 2 ? std::atoi(argv[2]) : 1;
  if (games <= 0 || firstSeed < 0) {
    std::fprintf(
        stderr, "morvo-bench-compare: usage: morvo-bench-compare [GAMES_PER_LEVEL [FIRST_SEED]]\n");
    return 2;
  }
  std::printf("one thread; %d seeded games per level from seed %d; times in milliseconds\n", games,
              firstSeed);
  std::printf("%-12s %-16s %5s %10s %10s %12s %12s %9s %9s\n", "level", "stage", "moves",
              "fast med", "fast worst", "straight med", "straight wst", "ratio med", "ratio hvy");
  for (Level level : morvo::kAllLevels) {
    std::vector<Timing> byStage[kStages];
    for (int game = 0; game < games; ++game) {
      const auto seed = static_cast<std::uint32_t>(firstSeed + game);
      for (const SeededPosition& position : morvo::seededGamePositions(level, seed)) {
        const double fast =
            millisecondsOf(position, [](GameRecord& r) { morvo::fastSearchBestMove(r); });
        const double reference =
            millisecondsOf(position, [](GameRecord& r) { morvo::searchBestMove(r); });
        byStage[stageOf(position)].push_back({fast, reference});
      }
    }
    for (int stage = 0; stage < kStages; ++stage) {
      printRow(level, static_cast<Stage>(stage), byStage[stage]);
    }
  }
  return 0;
}
