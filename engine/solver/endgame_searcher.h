#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/fast/bitboard.h"
#include "solver_table.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// A window wider than every final score, so that a search within it is exact.
inline constexpr int kOutsideScores = 65;

class SplitBoard;
class SplitNode;

// One thread's exact search below the root: fail-soft alpha-beta over the
// final disc difference, so a value v returned for the window (alpha, beta)
// is the exact value when alpha < v < beta, an upper bound on it when
// v <= alpha, and a lower bound when v >= beta. With a split board, the
// larger nodes share their moves after the first two with idle threads.
class EndgameSearcher {
 public:
  struct OrderedMove {
    int bit;
    Bitboard flips;
    int key;
  };

  EndgameSearcher(SolverTable& table, const std::atomic<bool>* stop, SplitBoard* board = nullptr)
      : table_(table), stop_(stop), board_(board) {}

  int value(Bitboard mover, Bitboard opponent, int alpha, int beta);
  // The exact value, by null-window searches.
  int exactValue(Bitboard mover, Bitboard opponent);

  std::uint64_t nodes() const { return nodes_; }
  // Whether the stop flag ended a search: its values then mean nothing.
  bool stopped() const { return stopped_; }

  // Searches moves of `node` not yet taken until none is left or it is cut off.
  void searchSharedMoves(SplitNode& node);

 private:
  static constexpr int kMostMoves = 32;
  using MoveList = std::array<OrderedMove, kMostMoves>;

  int tabledValue(Bitboard mover, Bitboard opponent, int alpha, int beta, int empties);
  int orderedMovesValue(Bitboard mover, Bitboard opponent, int alpha, int beta, int empties,
                        int& bestBit);
  int orderMoves(Bitboard mover, Bitboard opponent, Bitboard moves, int tableMove, int empties,
                 MoveList& list) const;
  int sortedValue(Bitboard mover, Bitboard opponent, int alpha, int beta, int empties);
  int parityValue(Bitboard mover, Bitboard opponent, int alpha, int beta);
  int fewEmptiesEntry(Bitboard mover, Bitboard opponent, int alpha, int beta, int empties);
  template <int N>
  int fewEmptiesValue(Bitboard mover, Bitboard opponent, int alpha, int beta,
                      const std::array<int, N>& squares);
  template <int N>
  int emptySquaresValue(Bitboard mover, Bitboard opponent, int alpha, int beta,
                        const std::array<int, N>& squares);
  int lastSquareValue(Bitboard mover, int bit);
  int passValue(Bitboard mover, Bitboard opponent, int alpha, int beta);
  bool canSplit(int empties) const;
  int sharedMovesValue(Bitboard mover, Bitboard opponent, const MoveList& list, int count,
                       int alpha, int beta, int best, int& bestBit);
  bool shouldStop();

  SolverTable& table_;
  const std::atomic<bool>* stop_;
  SplitBoard* const board_;
  const SplitNode* within_ = nullptr;  // the split node whose move is being searched
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
};

// The four quadrants of the board, in which the parity of the empty squares
// stands for that of the empty regions.
inline constexpr std::array<Bitboard, 4> kQuadrants = {
    0x000000000f0f0f0fULL, 0x00000000f0f0f0f0ULL, 0x0f0f0f0f00000000ULL, 0xf0f0f0f000000000ULL};

// The empty squares of the quadrants that hold an odd number of them.
constexpr Bitboard oddQuadrantSquares(Bitboard empty) {
  Bitboard odd = 0;
  for (Bitboard quadrant : kQuadrants) {
    if (bitCount(empty & quadrant) & 1) odd |= empty & quadrant;
  }
  return odd;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
