#pragma once

#include <algorithm>

#include "engine/fast/flips.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

inline constexpr Bitboard kCornerBits = 0x8100000000000081ULL;

// The replies of `mover`, corners counted twice, less those of `opponent`.
inline int mobilityBalance(Bitboard mover, Bitboard opponent) {
  const Bitboard mine = legalMoves(mover, opponent);
  const Bitboard theirs = legalMoves(opponent, mover);
  return bitCount(mine) + bitCount(mine & kCornerBits) - bitCount(theirs) -
         bitCount(theirs & kCornerBits);
}

// A search of a few plies by the static measure `Leaf`, for the order of
// moves.
template <int (*Leaf)(Bitboard, Bitboard)>
int shallowValue(Bitboard mover, Bitboard opponent, int depth, int alpha = -1000, int beta = 1000) {
  if (depth == 0) return Leaf(mover, opponent);
  Bitboard moves = legalMoves(mover, opponent);
  if (moves == 0) return -shallowValue<Leaf>(opponent, mover, depth - 1, -beta, -alpha);
  int best = -1000;
  for (; moves != 0; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const Bitboard flips = flipsOf(bit, mover, opponent);
    const int v = -shallowValue<Leaf>(opponent & ~flips, mover | flips | bitAt(bit), depth - 1,
                                      -beta, -std::max(alpha, best));
    best = std::max(best, v);
    if (best >= beta) break;
  }
  return best;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
