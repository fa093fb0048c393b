/*
 * Adds one set of counts to another, one loop serving all three arrays as they share a length.
 */
#include "ply_counts.h"

namespace morvo {

PlyCounts& PlyCounts::operator+=(const PlyCounts& other) {
  for (std::size_t ply = 0; ply < visits.size(); ++ply) {
    visits[ply] += other.visits[ply];
    failHighs[ply] += other.failHighs[ply];
    firstMoveFailHighs[ply] += other.firstMoveFailHighs[ply];
  }
  return *this;
}

}  // namespace morvo
