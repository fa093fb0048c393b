#pragma once

#include <array>
#include <cstdint>

#include "engine/constants.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Bitboards for the fast search: one bit per playable square, bit
// (row - 1) * 8 + (col - 1), so row 1 is the low byte and a step of one column
// is one bit, a step of one row eight bits.
//
// The mailbox's border ring has no counterpart here: a shift that would carry
// a disc over the left or right edge is masked, and one over the top or
// bottom simply falls off the 64 bits.
using Bitboard = std::uint64_t;

constexpr int bitOfSquare(int square) {
  return (squareRow(square) - 1) * 8 + squareCol(square) - 1;
}
constexpr int squareOfBit(int bit) { return squareIndex(bit / 8 + 1, bit % 8 + 1); }
constexpr Bitboard bitAt(int bit) { return Bitboard{1} << bit; }
constexpr Bitboard squareBit(int square) { return bitAt(bitOfSquare(square)); }

// Counts bits with the popcount instruction in the build that may use it;
// the portable build counts them itself, where the compiler's builtin would
// become a library call.
constexpr int bitCount(Bitboard x) {
#ifdef __POPCNT__
  return __builtin_popcountll(x);
#else
  x -= (x >> 1) & 0x5555555555555555ULL;
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

// The discs of the two sides, the side to move first.
struct Sides {
  Bitboard mover;
  Bitboard opponent;
};

// The position after the mover plays on `bit`, turning `flips`; the mover
// is still listed first.
constexpr Sides afterMove(Bitboard mover, Bitboard opponent, int bit, Bitboard flips) {
  return {mover | flips | bitAt(bit), opponent & ~flips};
}

constexpr int lowestBit(Bitboard x) { return __builtin_ctzll(x); }

// A hash of a node of the search, mixing all the bits of both sides and
// the ply into the high bits.
constexpr std::uint64_t positionHash(Bitboard mover, Bitboard opponent, int ply) {
  return (mover * 0x9e3779b97f4a7c15ULL) ^ (opponent * 0xc2b2ae3d27d4eb4fULL) ^
         (static_cast<std::uint64_t>(ply) * 0x165667b19e3779f9ULL);
}

// One direction of the mailbox's table as a bit shift: positive shifts move
// towards higher bits. The mask clears the column a disc would wrap into.
struct BitDirection {
  int shift;
  Bitboard keep;
};

inline constexpr Bitboard kNotColumn1 = 0xfefefefefefefefeULL;
inline constexpr Bitboard kNotColumn8 = 0x7f7f7f7f7f7f7f7fULL;

constexpr BitDirection bitDirection(int step) {
  const int rowChange = (step + 11) / 10 - 1;
  const int colChange = step - 10 * rowChange;
  const Bitboard keep = colChange > 0 ? kNotColumn1 : colChange < 0 ? kNotColumn8 : ~Bitboard{0};
  return {rowChange * 8 + colChange, keep};
}

// The eight directions in the order of kDirections.
inline constexpr std::array<BitDirection, 8> kBitDirections = {
    bitDirection(kDirections[0]), bitDirection(kDirections[1]), bitDirection(kDirections[2]),
    bitDirection(kDirections[3]), bitDirection(kDirections[4]), bitDirection(kDirections[5]),
    bitDirection(kDirections[6]), bitDirection(kDirections[7])};

constexpr Bitboard shifted(Bitboard x, BitDirection d) {
  return (d.shift > 0 ? x << d.shift : x >> -d.shift) & d.keep;
}

// Over the squares of `squares`, the discs of `discs` beside each.
constexpr int adjacencyOf(Bitboard discs, Bitboard squares) {
  int count = 0;
  for (const BitDirection& d : kBitDirections) count += bitCount(shifted(discs, d) & squares);
  return count;
}

template <int kShift>
constexpr Bitboard shiftedBy(Bitboard x) {
  return kShift > 0 ? x << kShift : x >> -kShift;
}

// The squares of `empty` reached from `mover` over a run of at most six
// `runDiscs` in the direction of kShift: the run grows by one disc twice,
// then by two discs twice over the discs whose predecessor is one too. When
// runDiscs leaves out columns 1 and 8 no step wraps a row: one step from a
// run disc stays in its row, and a double step that wraps lands on an edge
// column, outside runDiscs.
template <int kShift>
constexpr Bitboard movesInDirection(Bitboard mover, Bitboard runDiscs, Bitboard empty) {
  Bitboard run = runDiscs & shiftedBy<kShift>(mover);
  run |= runDiscs & shiftedBy<kShift>(run);
  const Bitboard pairs = runDiscs & shiftedBy<kShift>(runDiscs);
  run |= pairs & shiftedBy<2 * kShift>(run);
  run |= pairs & shiftedBy<2 * kShift>(run);
  return shiftedBy<kShift>(run) & empty;
}

// The empty squares on which `mover` turns at least one disc. A run that
// turns discs along a row or a diagonal has a square on either side of each
// of its discs, so none of them is on column 1 or 8.
constexpr Bitboard legalMoves(Bitboard mover, Bitboard opponent) {
  const Bitboard empty = ~(mover | opponent);
  const Bitboard inner = opponent & kNotColumn1 & kNotColumn8;
  return movesInDirection<1>(mover, inner, empty) | movesInDirection<-1>(mover, inner, empty) |
         movesInDirection<8>(mover, opponent, empty) |
         movesInDirection<-8>(mover, opponent, empty) | movesInDirection<7>(mover, inner, empty) |
         movesInDirection<-7>(mover, inner, empty) | movesInDirection<9>(mover, inner, empty) |
         movesInDirection<-9>(mover, inner, empty);
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
