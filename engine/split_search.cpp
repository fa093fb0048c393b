#include "split_search.h"

#include <atomic>

namespace morvo {

namespace {

void raiseTo(std::atomic<int>& best, int value) {
  int seen = best.load();
  while (value > seen && !best.compare_exchange_weak(seen, value)) {
  }
}

// M of ply `ply` within (lower, upper), the work shared as described above.
// Each move after the first is searched within (b, upper), b the best value
// when it starts, so its fail-hard result is exact or at most b; b is lower
// or a value already found, so the largest result is M, or at most lower
// when it is lower.
int splitBest(SearchTeam& team, int ply, Bitboard mover, Bitboard opponent, int lower, int upper,
              int splitPlies) {
  Searcher& own = team[0];
  const Bitboard moves = legalMoves(mover, opponent) & own.rules().candidates;
  if (splitPlies == 0 || moves == 0 || own.rules().plies[ply].deepest) {
    return own.bestValue(ply, mover, opponent, lower, upper);
  }
  Move list[kMaxMoves];
  const int count = own.orderedMoves(ply, moves, mover, opponent, -1, list);
  std::atomic<int> best = own.moveValue(ply, list[0], mover, opponent, lower, upper, false,
                                        [&](Bitboard replying, Bitboard other, int low, int up) {
                                          return splitCollapsedBest(team, ply + 1, replying, other,
                                                                    low, up, splitPlies - 1);
                                        });
  std::atomic<int> next = 1;
  runTeam(team, [&](Searcher& searcher) {
    for (int i = next++; i < count; i = next++) {
      const int bound = best.load();
      if (bound >= upper) return;
      Move move = list[i];
      raiseTo(best, searcher.moveValue(ply, move, mover, opponent, bound, upper, true));
    }
  });
  return best.load();
}

}  // namespace

int splitCollapsedBest(SearchTeam& team, int ply, Bitboard mover, Bitboard opponent, int lower,
                       int upper, int splitPlies) {
  return collapsedOf(lower, upper, [&](int low, int up) {
    return splitBest(team, ply, mover, opponent, low, up, splitPlies);
  });
}

}  // namespace morvo
