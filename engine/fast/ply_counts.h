#pragma once

#include <array>
#include <cstdint>

#include "engine/constants.h"

namespace morvo {

// Per ply of a search, for the benchmarks: the nodes entered (a node searched
// again on another window counts again), those that failed high, and those
// that failed high on the first move they searched.
struct PlyCounts {
  using PerPly = std::array<std::int64_t, kMaxPly + 2>;
  PerPly visits;
  PerPly failHighs;
  PerPly firstMoveFailHighs;

  PlyCounts& operator+=(const PlyCounts& other);
};

}  // namespace morvo
