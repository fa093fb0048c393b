#pragma once

#include <array>
#include <cstdint>

#include "board_lines.h"
#include "flips.h"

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

// kLineFlipCounts[at][line]: the discs turned on a line of eight squares by a
// move on square `at` of it, the mover's discs `line`, every other square the
// opponent's.
constexpr std::array<std::array<std::uint8_t, 256>, 8> makeLineFlipCounts() {
  std::array<std::array<std::uint8_t, 256>, 8> counts{};
  for (int at = 0; at < 8; ++at) {
    for (int line = 0; line < 256; ++line) {
      const int opponent = ~line & ~(1 << at) & 0xff;
      counts[at][line] =
          static_cast<std::uint8_t>(bitCount(flip_lines::lineFlips(at, line, opponent)));
    }
  }
  return counts;
}

inline constexpr auto kLineFlipCounts = makeLineFlipCounts();

}  // namespace last_square_detail

// The discs `mover` turns by playing on `bit`, the board's one empty square.
constexpr int lastSquareFlipCount(int bit, Bitboard mover) {
  using namespace board_lines;
  using last_square_detail::kLineFlipCounts;
  const int row = bit / 8;
  const int col = bit % 8;
  return kLineFlipCounts[col][packedRow(mover, row)] +
         kLineFlipCounts[row][packedColumn(mover, col)] +
         kLineFlipCounts[col][packedByColumn(mover & kDiagonals.diagonal[bit])] +
         kLineFlipCounts[col][packedByColumn(mover & kDiagonals.antidiagonal[bit])];
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
