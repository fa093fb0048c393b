#pragma once

#include "bitboard.h"
#include "fast_rules.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// The static evaluation on bitboards, and the terms it is made of.

// The C-squares beside the corners that `occupied` holds; without branches,
// as the deepest plies ask for them at every node.
constexpr Bitboard cSquaresBesideOccupiedCorners(Bitboard occupied) {
  Bitboard cSquares = 0;
  for (const CornerSquares& c : kCorners) {
    const Bitboard cornerHeld = (occupied >> bitOfSquare(c.corner)) & 1;
    cSquares |= cornerHeld * (squareBit(c.cSquares[0]) | squareBit(c.cSquares[1]));
  }
  return cSquares;
}

// The opponent's discs on C-squares beside occupied corners.
inline int cornerDiscsOf(Bitboard side, Bitboard other) {
  return bitCount(other & cSquaresBesideOccupiedCorners(side | other));
}

// The mobility evaluation for the side holding `side`, `other` the
// opponent, given the side's legal moves `moves` (on the candidates or
// anywhere: the squares it counts are candidates).
inline int mobilityEvaluation(const FastRules& rules, Bitboard moves, Bitboard side,
                              Bitboard other) {
  const int mobility = bitCount(moves & rules.countedInMobility);
  return mobility -
         (rules.mobilityCornerTerm ? kMode3CornerPenalty * cornerDiscsOf(side, other) : 0);
}

// The static evaluation for the side holding `side`, `other` the opponent;
// inline, as the deepest plies evaluate nearly every move they look at. The
// legal moves are all on empty squares, so the candidates that count are
// their only mask.
inline int evaluateBits(const FastRules& rules, Bitboard side, Bitboard other) {
  if (rules.evalMode == kEvalModeMobility)
    return mobilityEvaluation(rules, legalMoves(side, other), side, other);
  if (rules.evalMode == kEvalModeAdjacency) {
    return adjacencyOf(other, rules.candidates & ~(side | other)) -
           kMode2CornerPenalty * cornerDiscsOf(side, other);
  }
  return 0;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
