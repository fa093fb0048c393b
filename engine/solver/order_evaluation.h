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

// The X-squares, diagonally beside the corners, of the empty corners.
constexpr Bitboard xSquaresOfEmptyCorners(Bitboard empty) {
  return ((empty & bitAt(0)) << 9) | ((empty & bitAt(7)) << 7) | ((empty & bitAt(56)) >> 7) |
         ((empty & bitAt(63)) >> 9);
}

// A static measure of a position for the side to move, by which the larger
// nodes order their moves: the mobility balance, the frontier (the empty
// squares beside the opponent's discs, where the mover may later play, less
// those beside the mover's own), the corners held, and the discs on
// X-squares that open an empty corner to the other side.
inline int orderEvaluation(Bitboard mover, Bitboard opponent) {
  const Bitboard empty = ~(mover | opponent);
  const int frontier =
      bitCount(empty & adjacentSquares(opponent)) - bitCount(empty & adjacentSquares(mover));
  const int corners = bitCount(mover & kCornerBits) - bitCount(opponent & kCornerBits);
  const Bitboard xSquares = xSquaresOfEmptyCorners(empty);
  const int exposed = bitCount(mover & xSquares) - bitCount(opponent & xSquares);
  return 2 * mobilityBalance(mover, opponent) + frontier + 8 * corners - 6 * exposed;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
