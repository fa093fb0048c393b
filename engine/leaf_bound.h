#pragma once

#include <array>

#include "fast_rules.h"

namespace morvo {

// An upper bound on the own score of a move at a ply scored with the
// adjacency evaluation (mode 2), without playing the move: what lets the
// deepest ply skip most of its moves.
//
// The score is weight - E - c * n, where E, the evaluation of the opponent
// after the move, is A - 30 * P: A counts, over the empty candidates, the
// mover's discs beside each; P counts the mover's discs on C-squares beside
// occupied corners. Playing on s
// - only adds mover discs and removes s from the empty squares: A loses the
//   mover's discs beside s and gains the new disc on s beside each empty
//   candidate around it, A >= A0 - (mover discs beside s) + (empty
//   candidates beside s), with A0 the count before the move;
// - can put a mover disc on a C-square only at s or where it turns a disc,
//   and it turns only opponent discs on the lines through s, while the
//   corners occupied afterwards are those before plus s itself;
// - turns at least one disc, so c * n >= c.
//
// Once the move is played the same terms give the exact score: A is the
// bound's count plus the turned discs beside each empty candidate left, and
// P counts the mover's discs on those C-squares. The turned discs leave the
// opponent's count too, which is how the count of the reply follows.
//
// Everything here is inline: the deepest plies call it for nearly every
// move they look at.
struct AdjacencyBound {
  int before;         // A0: the adjacency count of the mover's discs before the move
  Bitboard cSquares;  // the C-squares beside the corners occupied before the move
  Bitboard emptyCandidates;
};

namespace leaf_bound_detail {

using MaskTable = std::array<Bitboard, 64>;

constexpr MaskTable makeNeighbours() {
  MaskTable masks{};
  for (int bit = 0; bit < 64; ++bit) {
    for (const BitDirection& d : kBitDirections) masks[bit] |= shifted(bitAt(bit), d);
  }
  return masks;
}

constexpr MaskTable makeLines() {
  MaskTable masks{};
  for (int bit = 0; bit < 64; ++bit) {
    for (int d = 0; d < 8; ++d) masks[bit] |= kRays[d][bit];
  }
  return masks;
}

// The two C-squares of each corner, empty for the other squares.
constexpr MaskTable makeCornerCSquares() {
  MaskTable masks{};
  for (const CornerSquares& c : kCorners) {
    masks[bitOfSquare(c.corner)] = squareBit(c.cSquares[0]) | squareBit(c.cSquares[1]);
  }
  return masks;
}

inline constexpr MaskTable kNeighbours = makeNeighbours();
inline constexpr MaskTable kCornerCSquares = makeCornerCSquares();
inline constexpr MaskTable kLines = makeLines();

// A0 - (mover discs beside s) + (empty candidates beside s).
inline int leastAdjacency(const AdjacencyBound& bound, int bit, Bitboard mover) {
  return bound.before - bitCount(kNeighbours[bit] & mover) +
         bitCount(kNeighbours[bit] & bound.emptyCandidates);
}

inline int cornerTerm(Bitboard cornerDiscs) {
  return cornerDiscs ? kMode2CornerPenalty * bitCount(cornerDiscs) : 0;
}

}  // namespace leaf_bound_detail

// The bound with A0 already known: `moverAdjacency`.
inline AdjacencyBound adjacencyBoundOf(const FastRules& rules, Bitboard mover, Bitboard opponent,
                                       int moverAdjacency) {
  return {moverAdjacency, cSquaresBesideOccupiedCorners(mover | opponent),
          rules.candidates & ~(mover | opponent)};
}

inline AdjacencyBound adjacencyBoundOf(const FastRules& rules, Bitboard mover, Bitboard opponent) {
  return adjacencyBoundOf(rules, mover, opponent,
                          adjacencyOf(mover, rules.candidates & ~(mover | opponent)));
}

inline int ownScoreBound(const FastRules& rules, const AdjacencyBound& bound, int ply, int bit,
                         Bitboard mover, Bitboard opponent) {
  using namespace leaf_bound_detail;
  const Bitboard cSquares = bound.cSquares | kCornerCSquares[bit];
  const Bitboard cornerDiscs = cSquares & (mover | (opponent & kLines[bit]) | bitAt(bit));
  return rules.weight[bit] - leastAdjacency(bound, bit, mover) + cornerTerm(cornerDiscs) -
         rules.plies[ply].evaluatedTurnedFactor;
}

// Over the empty candidates the move on `bit` leaves, the turned discs
// `turned` beside each: what the exact adjacency count adds to the bound's.
inline int turnedAdjacency(const AdjacencyBound& bound, int bit, Bitboard turned) {
  const Bitboard emptyLeft = bound.emptyCandidates & ~bitAt(bit);
  int count = 0;
  for (; turned; turned &= turned - 1)
    count += bitCount(leaf_bound_detail::kNeighbours[lowestBit(turned)] & emptyLeft);
  return count;
}

// The evaluation of the opponent after the move on `bit` that turns
// `turned`, given turnedAdjacency(bound, bit, turned).
inline int evaluationAfter(const AdjacencyBound& bound, int bit, Bitboard mover, Bitboard turned,
                           int turnedAdjacency) {
  using namespace leaf_bound_detail;
  const Bitboard cornerDiscs =
      (bound.cSquares | kCornerCSquares[bit]) & (mover | turned | bitAt(bit));
  return leastAdjacency(bound, bit, mover) + turnedAdjacency - cornerTerm(cornerDiscs);
}

// The exact own score of that move.
inline int exactOwnScore(const FastRules& rules, const AdjacencyBound& bound, int ply, int bit,
                         Bitboard mover, Bitboard turned, int turnedAdjacency) {
  return rules.evaluatedScore(ply, bit, bitCount(turned),
                              evaluationAfter(bound, bit, mover, turned, turnedAdjacency));
}

// The adjacency count of the opponent's discs after that move, given their
// count `opponentAdjacency` before it.
inline int opponentAdjacencyAfter(int opponentAdjacency, int bit, Bitboard opponent,
                                  int turnedAdjacency) {
  return opponentAdjacency - bitCount(leaf_bound_detail::kNeighbours[bit] & opponent) -
         turnedAdjacency;
}

}  // namespace morvo
