#pragma once

#include <array>

#include "engine/fast/bitboard.h"
#include "engine/fast/board_lines.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Discs that no move can turn any more. Along each of its four lines a disc
// is safe when the line is full (no move is made on it), when a neighbour on
// the line is off the board, or when one is a disc of its own side already
// known stable (a run turned would have to take that one too). A disc safe
// along all four lines is stable; the rule is applied until nothing is added.
namespace stable_detail {

using board_lines::kColumn1;
inline constexpr Bitboard kColumn8 = kColumn1 << 7;
inline constexpr Bitboard kRow1 = 0xffULL;
inline constexpr Bitboard kRow8 = kRow1 << 56;
inline constexpr Bitboard kRim = kRow1 | kRow8 | kColumn1 | kColumn8;

// The fifteen diagonals and the fifteen antidiagonals: those through the
// squares of row 1, and through the other squares of the column they start
// from (column 1 for a diagonal, column 8 for an antidiagonal).
struct DiagonalLines {
  std::array<Bitboard, 15> diagonals;
  std::array<Bitboard, 15> antidiagonals;
};

constexpr DiagonalLines makeDiagonalLines() {
  using board_lines::antidiagonalThrough;
  using board_lines::diagonalThrough;
  DiagonalLines lines{};
  for (int i = 0; i < 8; ++i) {
    lines.diagonals[i] = diagonalThrough(i);
    lines.antidiagonals[i] = antidiagonalThrough(i);
  }
  for (int row = 1; row < 8; ++row) {
    lines.diagonals[7 + row] = diagonalThrough(row * 8);
    lines.antidiagonals[7 + row] = antidiagonalThrough(row * 8 + 7);
  }
  return lines;
}

inline constexpr DiagonalLines kDiagonalLines = makeDiagonalLines();

// Each square on exactly one line of each kind.
template <std::size_t N>
constexpr bool coversEachSquareOnce(const std::array<Bitboard, N>& lines) {
  Bitboard covered = 0;
  int squares = 0;
  for (Bitboard line : lines) {
    covered |= line;
    squares += bitCount(line);
  }
  return covered == ~Bitboard{0} && squares == 64;
}
static_assert(coversEachSquareOnce(kDiagonalLines.diagonals));
static_assert(coversEachSquareOnce(kDiagonalLines.antidiagonals));

constexpr Bitboard fullRows(Bitboard filled) {
  Bitboard rows = 0;
  for (int row = 0; row < 8; ++row) {
    if (((filled >> (row * 8)) & 0xff) == 0xff) rows |= kRow1 << (row * 8);
  }
  return rows;
}

constexpr Bitboard fullColumns(Bitboard filled) {
  Bitboard columns = filled & (filled >> 8);
  columns &= columns >> 16;
  columns &= columns >> 32;
  return (columns & 0xff) * kColumn1;
}

template <std::size_t N>
constexpr Bitboard fullLines(Bitboard filled, const std::array<Bitboard, N>& lines) {
  Bitboard full = 0;
  for (Bitboard line : lines) {
    if ((filled & line) == line) full |= line;
  }
  return full;
}

}  // namespace stable_detail

constexpr Bitboard stableDiscs(Bitboard discs, Bitboard filled) {
  using namespace stable_detail;
  const Bitboard rowSafe = fullRows(filled) | kColumn1 | kColumn8;
  const Bitboard columnSafe = fullColumns(filled) | kRow1 | kRow8;
  const Bitboard diagonalSafe = fullLines(filled, kDiagonalLines.diagonals) | kRim;
  const Bitboard antidiagonalSafe = fullLines(filled, kDiagonalLines.antidiagonals) | kRim;
  Bitboard stable = discs & rowSafe & columnSafe & diagonalSafe & antidiagonalSafe;
  for (Bitboard before = 0; stable != before;) {
    before = stable;
    const Bitboard alongRow =
        rowSafe | ((stable << 1) & kNotColumn1) | ((stable >> 1) & kNotColumn8);
    const Bitboard alongColumn = columnSafe | (stable << 8) | (stable >> 8);
    const Bitboard alongDiagonal =
        diagonalSafe | ((stable << 9) & kNotColumn1) | ((stable >> 9) & kNotColumn8);
    const Bitboard alongAntidiagonal =
        antidiagonalSafe | ((stable << 7) & kNotColumn8) | ((stable >> 7) & kNotColumn1);
    stable |= discs & alongRow & alongColumn & alongDiagonal & alongAntidiagonal;
  }
  return stable;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
