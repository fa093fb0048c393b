#pragma once

#include <algorithm>
#include <array>

#include "bitboard.h"
#include "engine/constants.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace disc_gain_bound_detail {

// For each square, the squares a move there may turn: along each of the
// eight directions, those before the last square on the board, which has
// no square beyond it to close a run.
constexpr std::array<Bitboard, 64> makeTurnableFrom() {
  std::array<Bitboard, 64> masks{};
  const auto onBoard = [](int row, int col) { return row >= 0 && row < 8 && col >= 0 && col < 8; };
  for (int bit = 0; bit < 64; ++bit) {
    for (int rowStep = -1; rowStep <= 1; ++rowStep) {
      for (int colStep = -1; colStep <= 1; ++colStep) {
        if (rowStep == 0 && colStep == 0) continue;
        int row = bit / 8 + rowStep;
        int col = bit % 8 + colStep;
        for (; onBoard(row + rowStep, col + colStep); row += rowStep, col += colStep)
          masks[bit] |= bitAt(row * 8 + col);
      }
    }
  }
  return masks;
}

inline constexpr std::array<Bitboard, 64> kTurnableFrom = makeTurnableFrom();

}  // namespace disc_gain_bound_detail

// A bound on the best value of a node of `ply` with disc gains only, the
// mover's opponent holding `opponent` and `empty` the empty candidates, from
// the discs that can never be turned again: a node whose window lies at or
// above it fails low before a move is tried.
//
// Why it bounds the value. A value with disc gains only is the sum, along
// one line of moves and passes from the node, of each move's gain n + 1,
// signed by the side that made it (a pass and the end of the line add 0):
// each ply's best value is one of its moves' values or its pass's, so a
// node's value is that of its best line, and a bound on every line bounds
// it. (A node of the last ply without a move has the best value kNoScore,
// below any bound.) Along a line the mover's moves turn sum(n) of the
// opponent's discs and the opponent's moves add sum(n + 1) to them, so the
// line's value is (the opponent's discs now - at the line's end) + m, m the
// mover's moves on it.
//
// A move is made on a square of `empty`, the only squares a move is played
// on, and turns discs only along the eight directions from it, each between
// the move and a disc beyond it: never the last square of the board in that
// direction (kTurnableFrom). So an opponent's disc that no square of `empty`
// may turn is never turned, and is still the opponent's at the end: the
// first term is at most the opponent's discs that a square of `empty` may
// turn. Each of the m moves fills a square of `empty`, and the mover moves at
// this ply and every second ply after it, up to the last ply, kMaxPly: m is
// at most the smaller of the two counts.
//
// So where the bound is at most the window's lower end, the fail-hard result
// lower ("at most lower", value_bounds.h) is exact.
inline int mostDiscGain(int ply, Bitboard opponent, Bitboard empty) {
  Bitboard turnable = 0;
  const int moverMoves = std::min(bitCount(empty), (kMaxPly - ply) / 2 + 1);
  for (; empty; empty &= empty - 1)
    turnable |= disc_gain_bound_detail::kTurnableFrom[lowestBit(empty)];
  return bitCount(opponent & turnable) + moverMoves;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
