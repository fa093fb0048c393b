#pragma once

#include "engine/fast/bitboard.h"
#include "shallow_order.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// The squares beside any of `discs`.
constexpr Bitboard adjacentSquares(Bitboard discs) {
  Bitboard around = 0;
  for (const BitDirection& d : kBitDirections) around |= shifted(discs, d);
  return around;
}

// A static measure of a position for the side to move, by which the larger
// nodes order their moves: the mobility balance, the frontier (the empty
// squares beside the opponent's discs, where the mover may later play, less
// those beside the mover's own) and the corners held.
inline int orderEvaluation(Bitboard mover, Bitboard opponent) {
  const Bitboard empty = ~(mover | opponent);
  const int frontier =
      bitCount(empty & adjacentSquares(opponent)) - bitCount(empty & adjacentSquares(mover));
  const int corners = bitCount(mover & kCornerBits) - bitCount(opponent & kCornerBits);
  return 2 * mobilityBalance(mover, opponent) + frontier + 8 * corners;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
