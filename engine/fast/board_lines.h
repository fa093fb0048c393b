#pragma once

#include <array>

#include "bitboard.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// The four lines through a square, each packed to eight bits in the order of
// the line: a row by column, a column by row, and a diagonal by column, one
// square per column. The squares a shorter diagonal lacks are packed as
// zeros. Packing and unpacking are a shift, a mask and a multiplication.
namespace board_lines {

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

// The discs of `discs` on row `row`, packed by column.
constexpr int packedRow(Bitboard discs, int row) {
  return static_cast<int>((discs >> (row * 8)) & 0xff);
}

// The discs of `discs` on a line with at most one square per column, packed
// by column: the multiplication gathers each column's bit in the top byte.
constexpr int packedByColumn(Bitboard discs) { return static_cast<int>((discs * kColumn1) >> 56); }

// The discs of `discs` on column `col`, packed by row.
constexpr int packedColumn(Bitboard discs, int col) {
  return static_cast<int>((((discs >> col) & kColumn1) * kGatherColumn) >> 56);
}

// Column 1's squares of a line packed by row.
constexpr std::array<Bitboard, 256> makeColumnOfPacked() {
  std::array<Bitboard, 256> columns{};
  for (int packed = 0; packed < 256; ++packed) {
    for (int row = 0; row < 8; ++row) {
      if (packed & (1 << row)) columns[packed] |= bitAt(row * 8);
    }
  }
  return columns;
}

inline constexpr auto kColumnOfPacked = makeColumnOfPacked();

// The squares of `packed`, a line packed by column, on the line `line` with
// at most one square per column: copied to every row, each bit is kept on
// the one square of its column that the line has.
constexpr Bitboard unpackedByColumn(int packed, Bitboard line) {
  return (static_cast<Bitboard>(packed) * kColumn1) & line;
}

}  // namespace board_lines

}  // namespace morvo::inline MORVO_SEARCH_BUILD
