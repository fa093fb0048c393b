#pragma once

#include <array>
#include <cstdint>

#include "bitboard.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// On a board with one empty square left every other square holds a disc, so
// along each of the four lines through that square the discs that are not
// `mover`'s are the opponent's. A line's flips then follow from the mover's
// discs on it alone: eight bits, packed in the order of the line, index a
// table of the discs turned. The squares a shorter diagonal lacks are packed
// as zeros, as opponent's discs; they lie between the diagonal's end and the
// edge, so a run that reaches them reaches the edge and turns nothing, as on
// the board.
namespace last_square_detail {

// kLineFlips[at][line]: the discs turned on a line of eight squares by a move
// on square `at` of it, the mover's discs `line`, every other square the
// opponent's.
constexpr std::array<std::array<std::uint8_t, 256>, 8> makeLineFlips() {
  std::array<std::array<std::uint8_t, 256>, 8> counts{};
  for (int at = 0; at < 8; ++at) {
    for (int line = 0; line < 256; ++line) {
      int turned = 0;
      for (int step : {-1, 1}) {
        int run = 0;
        int i = at + step;
        while (i >= 0 && i < 8 && !(line & (1 << i))) {
          ++run;
          i += step;
        }
        if (i >= 0 && i < 8) turned += run;
      }
      counts[at][line] = static_cast<std::uint8_t>(turned);
    }
  }
  return counts;
}

inline constexpr auto kLineFlips = makeLineFlips();

inline constexpr Bitboard kColumn1 = 0x0101010101010101ULL;
// Multiplied by a column's bits moved to column 1, brings row r's bit to bit 56 + r.
inline constexpr Bitboard kGatherColumn = 0x0102040810204080ULL;
inline constexpr Bitboard kMainDiagonal = 0x8040201008040201ULL;      // a1 to h8
inline constexpr Bitboard kMainAntidiagonal = 0x0102040810204080ULL;  // h1 to a8

// The diagonal through `bit` running parallel to the one through bits 0 and
// 63, and the antidiagonal, parallel to the one through bits 7 and 56.
constexpr Bitboard diagonalThrough(int bit) {
  const int shift = (bit / 8 - bit % 8) * 8;
  return shift >= 0 ? kMainDiagonal << shift : kMainDiagonal >> -shift;
}
constexpr Bitboard antidiagonalThrough(int bit) {
  const int shift = (bit / 8 + bit % 8 - 7) * 8;
  return shift >= 0 ? kMainAntidiagonal << shift : kMainAntidiagonal >> -shift;
}

struct Diagonals {
  std::array<Bitboard, 64> diagonal;
  std::array<Bitboard, 64> antidiagonal;
};

constexpr Diagonals makeDiagonals() {
  Diagonals masks{};
  for (int bit = 0; bit < 64; ++bit) {
    masks.diagonal[bit] = diagonalThrough(bit);
    masks.antidiagonal[bit] = antidiagonalThrough(bit);
  }
  return masks;
}

inline constexpr Diagonals kDiagonals = makeDiagonals();

// The discs of `discs` on a line with at most one square per column, packed
// by column: the multiplication gathers each column's bit in the top byte.
constexpr int packedByColumn(Bitboard discs) { return static_cast<int>((discs * kColumn1) >> 56); }

// The discs of `discs` on column `col`, packed by row.
constexpr int packedColumn(Bitboard discs, int col) {
  return static_cast<int>((((discs >> col) & kColumn1) * kGatherColumn) >> 56);
}

}  // namespace last_square_detail

// The discs `mover` turns by playing on `bit`, the board's one empty square.
constexpr int lastSquareFlipCount(int bit, Bitboard mover) {
  using namespace last_square_detail;
  const int row = bit / 8;
  const int col = bit % 8;
  return kLineFlips[col][(mover >> (row * 8)) & 0xff] + kLineFlips[row][packedColumn(mover, col)] +
         kLineFlips[col][packedByColumn(mover & kDiagonals.diagonal[bit])] +
         kLineFlips[col][packedByColumn(mover & kDiagonals.antidiagonal[bit])];
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
