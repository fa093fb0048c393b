#pragma once

#include <functional>
#include <vector>

#include "searcher.h"
#include "team_threads.h"

namespace morvo {

// Searchers of one search, one per thread; the first runs on the calling
// thread.
using SearchTeam = std::vector<Searcher>;

// Runs work(searcher) on every searcher of the team at once, each on its own
// thread, and returns when all have finished.
template <typename Work>
void runTeam(SearchTeam& team, Work work) {
  const std::function<void(int)> share = [&](int t) { work(team[t]); };
  TeamThreads::instance().run(static_cast<int>(team.size()), share);
}

// collapsedBest of ply `ply` with the work shared by the team: along the
// first move of each ply, down `splitPlies` plies, the first move is searched
// alone (its value bounds the others) and then the other moves side by side.
// Ply values are a function of the position and the ply, and every move's
// fail-hard result is taken against a best value already proven, so the
// result is exactly the one-thread result.
int splitCollapsedBest(SearchTeam& team, int ply, Bitboard mover, Bitboard opponent, int lower,
                       int upper, int splitPlies);

}  // namespace morvo
