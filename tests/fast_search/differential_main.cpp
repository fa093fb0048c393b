// morvo-differential: compares the fast and the straightforward search on the
// positions of many seeded games, far more than the test suite samples.
//
// usage: morvo-differential [GAMES_PER_LEVEL [FIRST_SEED [THREADS]]]
//
// THREADS: the fast search's thread count, by default its own default.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "differential.h"
#include "engine/fast/fast_search.h"

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 10;
  const std::uint32_t firstSeed = argc > 2 ? static_cast<std::uint32_t>(std::atoi(argv[2])) : 1000;
  if (argc > 3) morvo::setSearchThreadCount(std::atoi(argv[3]));
  if (games <= 0) {
    std::cerr << "morvo-differential: GAMES_PER_LEVEL must be a positive number, not '" << argv[1]
              << "'\n";
    return 2;
  }
  std::cout << "fast search on " << morvo::searchThreadCount() << " threads" << std::endl;
  int positions = 0;
  int failures = 0;
  for (morvo::Level level : morvo::kAllLevels) {
    const auto started = std::chrono::steady_clock::now();
    int levelPositions = 0;
    for (int game = 0; game < games; ++game) {
      const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(game);
      for (const morvo::SeededPosition& position : morvo::seededGamePositions(level, seed)) {
        const std::string differences = morvo::differencesBetweenForms(position);
        ++levelPositions;
        if (!differences.empty()) {
          ++failures;
          std::cout << "seed " << seed << ": " << differences << std::endl;
        }
      }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::cout << morvo::levelKeyword(level) << ": " << levelPositions << " positions, "
              << seconds.count() << " s" << std::endl;
    positions += levelPositions;
  }
  std::cout << positions << " positions, " << failures << " with differences" << std::endl;
  return failures == 0 ? 0 : 1;
}
