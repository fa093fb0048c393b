#pragma once

#include <array>

#include "board_lines.h"
#include "fast_rules.h"
#include "search_build.h"
#include "static_evaluation.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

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

namespace adjacency_bound_detail {

using MaskTable = std::array<Bitboard, 64>;

constexpr MaskTable makeNeighbours() {
  MaskTable masks{};
  for (int bit = 0; bit < 64; ++bit) {
    for (const BitDirection& d : kBitDirections) masks[bit] |= shifted(bitAt(bit), d);
  }
  return masks;
}

constexpr MaskTable makeLines() {
  using namespace board_lines;
  MaskTable masks{};
  for (int bit = 0; bit < 64; ++bit) {
    const Bitboard row = Bitboard{0xff} << (bit / 8 * 8);
    const Bitboard column = kColumn1 << (bit % 8);
    masks[bit] =
        (row | column | kDiagonals.diagonal[bit] | kDiagonals.antidiagonal[bit]) & ~bitAt(bit);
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

constexpr Bitboard makeCorners() {
  Bitboard corners = 0;
  for (const CornerSquares& c : kCorners) corners |= squareBit(c.corner);
  return corners;
}

inline constexpr Bitboard kCornerBits = makeCorners();

// One bit plane of a sum and the carry into the next.
struct PlaneSum {
  Bitboard sum;
  Bitboard carry;
};

constexpr PlaneSum addPlanes(Bitboard a, Bitboard b, Bitboard c) {
  return {a ^ b ^ c, (a & b) | (c & (a ^ b))};
}

// Per square, how many of the eight boards `x` hold it, in four bit planes.
constexpr std::array<Bitboard, 4> countPlanes(const std::array<Bitboard, 8>& x) {
  const PlaneSum a = addPlanes(x[0], x[1], x[2]);
  const PlaneSum b = addPlanes(x[3], x[4], x[5]);
  const PlaneSum c = addPlanes(x[6], x[7], 0);
  const PlaneSum ones = addPlanes(a.sum, b.sum, c.sum);
  const PlaneSum twos = addPlanes(a.carry, b.carry, c.carry);
  const PlaneSum moreTwos = addPlanes(twos.sum, ones.carry, 0);
  const PlaneSum fours = addPlanes(twos.carry, moreTwos.carry, 0);
  return {ones.sum, moreTwos.sum, fours.sum, fours.carry};
}

}  // namespace adjacency_bound_detail

// Whether a disc of `discs` stands beside `bit`: a move on `bit` turns
// nothing without an opponent disc beside it.
inline bool besideAny(int bit, Bitboard discs) {
  return (adjacency_bound_detail::kNeighbours[bit] & discs) != 0;
}

// The two C-squares of the corner `bit`; none for any other square.
inline Bitboard cornerCSquaresOf(int bit) { return adjacency_bound_detail::kCornerCSquares[bit]; }

// For every square at once, 8 + (mover discs beside it) - (empty candidates
// beside it), in five bit planes, lowest first: the part of the score bound
// that differs from square to square on most of the board.
struct NeighbourCounts {
  std::array<Bitboard, 5> planes;
};

inline NeighbourCounts neighbourCountsOf(Bitboard mover, Bitboard emptyCandidates) {
  using namespace adjacency_bound_detail;
  std::array<Bitboard, 8> moverBeside{};
  std::array<Bitboard, 8> notEmptyBeside{};
  for (int d = 0; d < 8; ++d) {
    moverBeside[d] = shifted(mover, kBitDirections[d]);
    notEmptyBeside[d] = ~shifted(emptyCandidates, kBitDirections[d]);
  }
  const std::array<Bitboard, 4> m = countPlanes(moverBeside);
  const std::array<Bitboard, 4> n = countPlanes(notEmptyBeside);
  NeighbourCounts counts{};
  Bitboard carry = 0;
  for (int i = 0; i < 4; ++i) {
    const PlaneSum plane = addPlanes(m[i], n[i], carry);
    counts.planes[i] = plane.sum;
    carry = plane.carry;
  }
  counts.planes[4] = carry;
  return counts;
}

// The squares whose count exceeds `count`.
inline Bitboard squaresCountingAbove(const NeighbourCounts& counts, int count) {
  if (count < 0) return ~Bitboard{0};
  if (count >= 16) return 0;
  Bitboard above = 0;
  Bitboard equal = ~Bitboard{0};
  for (int i = 4; i >= 0; --i) {
    if ((count >> i) & 1) {
      equal &= counts.planes[i];
    } else {
      above |= equal & counts.planes[i];
      equal &= ~counts.planes[i];
    }
  }
  return above;
}

inline int countAt(const NeighbourCounts& counts, int bit) {
  int count = 0;
  for (int i = 0; i < 5; ++i) count |= static_cast<int>((counts.planes[i] >> bit) & 1) << i;
  return count;
}

// The squares of `among`, not empty, with the largest count.
inline Bitboard squaresCountingMost(const NeighbourCounts& counts, Bitboard among) {
  for (int i = 4; i >= 0; --i) {
    const Bitboard with = among & counts.planes[i];
    if (with) among = with;
  }
  return among;
}

// The squares on which the bound is the count plus uniformBound(): weight 0,
// no corner, none of the C-squares in the bound and on no line through an
// opponent disc on one of them.
inline Bitboard uniformlyBoundedSquares(const FastRules& rules, const AdjacencyBound& bound,
                                        Bitboard opponent) {
  using namespace adjacency_bound_detail;
  Bitboard squares = rules.unweighted & ~kCornerBits & ~bound.cSquares;
  for (Bitboard held = bound.cSquares & opponent; held; held &= held - 1)
    squares &= ~kLines[lowestBit(held)];
  return squares;
}

inline int uniformBound(const FastRules& rules, const AdjacencyBound& bound, int ply,
                        Bitboard mover) {
  return -8 - bound.before + adjacency_bound_detail::cornerTerm(bound.cSquares & mover) -
         rules.plies[ply].evaluatedTurnedFactor;
}

inline AdjacencyBound adjacencyBoundOf(const FastRules& rules, Bitboard mover, Bitboard opponent) {
  const Bitboard emptyCandidates = rules.candidates & ~(mover | opponent);
  return {adjacencyOf(mover, emptyCandidates), cSquaresBesideOccupiedCorners(mover | opponent),
          emptyCandidates};
}

inline int ownScoreBound(const FastRules& rules, const AdjacencyBound& bound, int ply, int bit,
                         Bitboard mover, Bitboard opponent) {
  using namespace adjacency_bound_detail;
  const Bitboard cSquares = bound.cSquares | kCornerCSquares[bit];
  const Bitboard cornerDiscs = cSquares & (mover | (opponent & kLines[bit]) | bitAt(bit));
  return rules.weight[bit] - leastAdjacency(bound, bit, mover) + cornerTerm(cornerDiscs) -
         rules.plies[ply].evaluatedTurnedFactor;
}

// Over the empty candidates the move on `bit` leaves, the turned discs
// `turned` beside each: what the exact adjacency count adds to the bound's.
inline int turnedAdjacency(const AdjacencyBound& bound, int bit, Bitboard turned) {
  return adjacencyOf(turned, bound.emptyCandidates & ~bitAt(bit));
}

// The evaluation of the opponent after the move on `bit` that turns
// `turned`, given turnedAdjacency(bound, bit, turned).
inline int evaluationAfter(const AdjacencyBound& bound, int bit, Bitboard mover, Bitboard turned,
                           int turnedAdjacency) {
  using namespace adjacency_bound_detail;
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
  return opponentAdjacency - bitCount(adjacency_bound_detail::kNeighbours[bit] & opponent) -
         turnedAdjacency;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
