#pragma once

#include <cstdint>

#include "ply_counts.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// The work of a fast search: discs-turned computations (one per square tried)
// and static evaluations, and per ply the nodes entered and how they ended.
struct SearchCounters {
  std::int64_t flipComputations = 0;
  std::int64_t evaluations = 0;
  PlyCounts plies{};

  SearchCounters& operator+=(const SearchCounters& other) {
    flipComputations += other.flipComputations;
    evaluations += other.evaluations;
    plies += other.plies;
    return *this;
  }

  void countFailHigh(int ply, bool onFirstMove) {
    ++plies.failHighs[ply];
    plies.firstMoveFailHighs[ply] += onFirstMove;
  }
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
