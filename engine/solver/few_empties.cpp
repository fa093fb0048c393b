#include "endgame_searcher.h"
#include "engine/fast/adjacency_bound.h"
#include "engine/fast/flips.h"
#include "engine/fast/last_square.h"
#include "final_score.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Below the table: the moves as they come, those into a quadrant with an odd
// number of empty squares first, as the last move of such a region tends
// to fall to the side that plays into it.
int EndgameSearcher::parityValue(Bitboard mover, Bitboard opponent, int alpha, int beta) {
  ++nodes_;
  const Bitboard moves = legalMoves(mover, opponent);
  if (moves == 0) return passValue(mover, opponent, alpha, beta);
  const Bitboard odd = oddQuadrantSquares(~(mover | opponent));
  int best = -kOutsideScores;
  for (const Bitboard part : {moves & odd, moves & ~odd}) {
    for (Bitboard left = part; left != 0; left &= left - 1) {
      const int bit = lowestBit(left);
      const Bitboard flips = flipsOf(bit, mover, opponent);
      const int v = -value(opponent & ~flips, mover | flips | bitAt(bit), -beta,
                           -(best > alpha ? best : alpha));
      if (v > best) {
        best = v;
        if (best >= beta) return best;
      }
    }
  }
  return best;
}

// The last square needs no search: the mover plays it if it turns a disc,
// else the opponent does, else it goes to the winner. With 63 discs on the
// board the difference before it is odd, never a draw.
int EndgameSearcher::lastSquareValue(Bitboard mover, int bit) {
  ++nodes_;
  const int discs = bitCount(mover);
  if (const int turned = lastSquareFlipCount(bit, mover); turned > 0) {
    return 2 * (discs + 1 + turned) - 64;
  }
  if (const int turned = lastSquareFlipCount(bit, ~mover & ~bitAt(bit)); turned > 0) {
    return 2 * (discs - turned) - 64;
  }
  return discs > 31 ? 2 * discs - 62 : 2 * discs - 64;
}

// Each empty square tried in place: a move is legal where it turns a disc,
// which it cannot without an opponent's disc beside it.
template <int N>
int EndgameSearcher::fewEmptiesValue(Bitboard mover, Bitboard opponent, int alpha, int beta,
                                     const std::array<int, N>& squares) {
  if constexpr (N == 1) {
    return lastSquareValue(mover, squares[0]);
  } else {
    return emptySquaresValue<N>(mover, opponent, alpha, beta, squares);
  }
}

template <int N>
int EndgameSearcher::emptySquaresValue(Bitboard mover, Bitboard opponent, int alpha, int beta,
                                       const std::array<int, N>& squares) {
  ++nodes_;
  int best = -kOutsideScores;
  for (int i = 0; i < N; ++i) {
    if (!besideAny(squares[i], opponent)) continue;
    const Bitboard flips = flipsOf(squares[i], mover, opponent);
    if (flips == 0) continue;
    std::array<int, N - 1> rest{};
    for (int j = 0, k = 0; j < N; ++j) {
      if (j != i) rest[k++] = squares[j];
    }
    const int v = -fewEmptiesValue<N - 1>(opponent & ~flips, mover | flips | bitAt(squares[i]),
                                          -beta, -(best > alpha ? best : alpha), rest);
    if (v > best) {
      best = v;
      if (best >= beta) return best;
    }
  }
  if (best > -kOutsideScores) return best;
  for (const int square : squares) {
    if (besideAny(square, mover) && flipsOf(square, opponent, mover) != 0) {
      return -fewEmptiesValue<N>(opponent, mover, -beta, -alpha, squares);
    }
  }
  return finalScore(mover, opponent);
}

// The empty squares listed, those of odd quadrants first, for the routines
// of the last few empties.
int EndgameSearcher::fewEmptiesEntry(Bitboard mover, Bitboard opponent, int alpha, int beta,
                                     int empties) {
  const Bitboard empty = ~(mover | opponent);
  const Bitboard odd = oddQuadrantSquares(empty);
  std::array<int, 4> squares{};
  int count = 0;
  for (const Bitboard part : {empty & odd, empty & ~odd}) {
    for (Bitboard left = part; left != 0; left &= left - 1) squares[count++] = lowestBit(left);
  }
  switch (empties) {
    case 4: return fewEmptiesValue<4>(mover, opponent, alpha, beta, squares);
    case 3:
      return fewEmptiesValue<3>(mover, opponent, alpha, beta, {squares[0], squares[1], squares[2]});
    case 2: return fewEmptiesValue<2>(mover, opponent, alpha, beta, {squares[0], squares[1]});
    case 1: return fewEmptiesValue<1>(mover, opponent, alpha, beta, {squares[0]});
    default: return finalScore(mover, opponent);
  }
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
