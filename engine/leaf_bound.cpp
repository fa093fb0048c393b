/*
 * Estimates from bit masks how good a move could be at most, so that it can be judged without
 * being played. The masks per square are built at compile time. adjacencyBoundOf gathers what
 * depends only on the position, and ownScoreBound combines that with one square.
 */
#include "leaf_bound.h"

#include <array>

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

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

constexpr MaskTable kNeighbours = makeNeighbours();
constexpr MaskTable kCornerCSquares = makeCornerCSquares();
constexpr MaskTable kLines = makeLines();

}  // namespace

AdjacencyBound adjacencyBoundOf(const FastRules& rules, Bitboard mover, Bitboard opponent) {
  const Bitboard emptyCandidates = rules.candidates & ~(mover | opponent);
  int before = 0;
  // Summing by direction counts a square once per mover disc beside it: an empty candidate
  // touching two such discs adds 2.
  for (const BitDirection& d : kBitDirections)
    before += bitCount(shifted(mover, d) & emptyCandidates);
  return {before, cSquaresBesideOccupiedCorners(mover | opponent), emptyCandidates};
}

int ownScoreBound(const FastRules& rules, const AdjacencyBound& bound, int ply, int bit,
                  Bitboard mover, Bitboard opponent) {
  const Bitboard cSquares = bound.cSquares | kCornerCSquares[bit];
  // Counts every opponent disc on these lines as if it were turned, which can only raise the
  // result.
  const Bitboard cornerDiscs = cSquares & (mover | (opponent & kLines[bit]) | bitAt(bit));
  // With 10 before, 2 mover discs and 3 empty candidates beside the square, this gives 11.
  const int leastAdjacency = bound.before - bitCount(kNeighbours[bit] & mover) +
                             bitCount(kNeighbours[bit] & bound.emptyCandidates);
  return rules.weight[bit] - leastAdjacency +
         (cornerDiscs ? kMode2CornerPenalty * bitCount(cornerDiscs) : 0) -
         rules.plies[ply].evaluatedTurnedFactor;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
