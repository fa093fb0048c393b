#pragma once

#include <array>
#include <cstdint>

#include "board_lines.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// The discs a move turns, line by line: each of the four lines through the
// square packed to eight bits, and two small tables per square of the line.
// The run of opponent's discs on either side can only hold the line's six
// inner squares, as an end square has nothing beyond it; so those six bits
// of the opponent's discs give the squares just past both runs, and of
// those, the ones that hold the mover's discs give the discs turned.
namespace flip_lines {

// kRunEnds[at][inner]: for a move on square `at` of a line whose inner
// squares 1 to 6 hold the opponent's discs `inner` (square i as bit i - 1),
// the square just past the run of them on each side, where there is a run.
constexpr std::array<std::array<std::uint8_t, 64>, 8> makeRunEnds() {
  std::array<std::array<std::uint8_t, 64>, 8> ends{};
  for (int at = 0; at < 8; ++at) {
    for (int inner = 0; inner < 64; ++inner) {
      for (int step : {-1, 1}) {
        int i = at + step;
        while (i >= 1 && i <= 6 && (inner & (1 << (i - 1)))) i += step;
        if (i != at + step && i >= 0 && i <= 7)
          ends[at][inner] = static_cast<std::uint8_t>(ends[at][inner] | 1 << i);
      }
    }
  }
  return ends;
}

// kBetween[at][ends]: the squares between `at` and each square of `ends`.
constexpr std::array<std::array<std::uint8_t, 256>, 8> makeBetween() {
  std::array<std::array<std::uint8_t, 256>, 8> between{};
  for (int at = 0; at < 8; ++at) {
    for (int ends = 0; ends < 256; ++ends) {
      for (int end = 0; end < 8; ++end) {
        if (!(ends & (1 << end))) continue;
        const int low = end < at ? end : at;
        const int high = end < at ? at : end;
        for (int i = low + 1; i < high; ++i)
          between[at][ends] = static_cast<std::uint8_t>(between[at][ends] | 1 << i);
      }
    }
  }
  return between;
}

inline constexpr auto kRunEnds = makeRunEnds();
inline constexpr auto kBetween = makeBetween();

// The discs turned on one line, packed, by a move on its square `at`.
constexpr int lineFlips(int at, int mover, int opponent) {
  return kBetween[at][kRunEnds[at][(opponent >> 1) & 63] & mover];
}

}  // namespace flip_lines

// The discs that `mover` turns by playing on the empty square `bit`.
constexpr Bitboard flipsOf(int bit, Bitboard mover, Bitboard opponent) {
  using namespace board_lines;
  using flip_lines::lineFlips;
  const int row = bit / 8;
  const int col = bit % 8;
  const Bitboard diagonal = kDiagonals.diagonal[bit];
  const Bitboard antidiagonal = kDiagonals.antidiagonal[bit];
  const int onRow = lineFlips(col, packedRow(mover, row), packedRow(opponent, row));
  const int onColumn = lineFlips(row, packedColumn(mover, col), packedColumn(opponent, col));
  const int onDiagonal =
      lineFlips(col, packedByColumn(mover & diagonal), packedByColumn(opponent & diagonal));
  const int onAntidiagonal =
      lineFlips(col, packedByColumn(mover & antidiagonal), packedByColumn(opponent & antidiagonal));
  return static_cast<Bitboard>(onRow) << (row * 8) | kColumnOfPacked[onColumn] << col |
         unpackedByColumn(onDiagonal, diagonal) | unpackedByColumn(onAntidiagonal, antidiagonal);
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
