#include "endgame_searcher.h"

#include <algorithm>

#include "engine/fast/flips.h"
#include "final_score.h"
#include "order_evaluation.h"
#include "solver_tuning.h"
#include "split_node.h"
#include "stable_discs.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

inline constexpr int kTableMoveKey = -100000;

int shallowDepth(int empties) {
  int plies = 1;
  for (const int from : solver_tuning::kDeeperShallowOrderEmpties) plies += empties >= from;
  return plies;
}

}  // namespace

int EndgameSearcher::value(Bitboard mover, Bitboard opponent, int alpha, int beta) {
  const int empties = 64 - bitCount(mover | opponent);
  if (empties >= solver_tuning::kTableEmpties) {
    return tabledValue(mover, opponent, alpha, beta, empties);
  }
  if (empties >= solver_tuning::kSortedEmpties) {
    return sortedValue(mover, opponent, alpha, beta, empties);
  }
  if (empties > solver_tuning::kFewEmpties) return parityValue(mover, opponent, alpha, beta);
  return fewEmptiesEntry(mover, opponent, alpha, beta, empties);
}

// The exact value by null-window tests alone, each placed at the bound the
// last one returned, from a first guess of a draw: cheaper than one search
// with the whole window, whose wide bounds reach far down the first moves.
int EndgameSearcher::exactValue(Bitboard mover, Bitboard opponent) {
  int low = -kHighestFinalScore;
  int high = kHighestFinalScore;
  int test = 0;
  while (low < high) {
    test = std::clamp(test, low + 2, high);
    const int v = value(mover, opponent, test - 1, test);
    if (stopped_) return 0;
    if (v >= test) {
      low = v;
      test = v + 2;
    } else {
      high = v;
      test = v;
    }
  }
  return low;
}

bool EndgameSearcher::shouldStop() {
  if (stop_ != nullptr && nodes_ % solver_tuning::kStopCheckInterval == 0 &&
      stop_->load(std::memory_order_relaxed)) {
    stopped_ = true;
  }
  if (within_ != nullptr && within_->cutOff()) stopped_ = true;
  return stopped_;
}

int EndgameSearcher::passValue(Bitboard mover, Bitboard opponent, int alpha, int beta) {
  if (legalMoves(opponent, mover) == 0) return finalScore(mover, opponent);
  return -value(opponent, mover, -beta, -alpha);
}

// Just above the parity nodes: sorted moves, but no table, whose cost
// would not pay for the few nodes below.
int EndgameSearcher::sortedValue(Bitboard mover, Bitboard opponent, int alpha, int beta,
                                 int empties) {
  ++nodes_;
  if (legalMoves(mover, opponent) == 0) return passValue(mover, opponent, alpha, beta);
  int bestBit = kNoTableMove;
  return orderedMovesValue(mover, opponent, alpha, beta, empties, bestBit);
}

// The table's bounds and the stability bound narrow the window before the
// moves are searched; what the search finds is kept in the table.
int EndgameSearcher::tabledValue(Bitboard mover, Bitboard opponent, int alpha, int beta,
                                 int empties) {
  ++nodes_;
  if (shouldStop()) return 0;
  if (legalMoves(mover, opponent) == 0) return passValue(mover, opponent, alpha, beta);
  if (kHighestFinalScore - 2 * bitCount(opponent) <= alpha) {
    const int upper = kHighestFinalScore - 2 * bitCount(stableDiscs(opponent, mover | opponent));
    if (upper <= alpha) return upper;
  }
  TableBounds known{-kHighestFinalScore, kHighestFinalScore, kNoTableMove};
  table_.find(mover, opponent, known);
  if (known.lower >= beta || known.lower == known.upper) return known.lower;
  if (known.upper <= alpha) return known.upper;
  const int low = std::max(alpha, known.lower);
  const int high = std::min(beta, known.upper);
  int bestBit = known.move;
  const int best = orderedMovesValue(mover, opponent, low, high, empties, bestBit);
  if (stopped_) return 0;
  TableBounds found = known;
  if (best > low) found.lower = std::max(found.lower, best);
  if (best < high) found.upper = std::min(found.upper, best);
  found.move = bestBit;
  table_.store(mover, opponent, empties, found);
  return best;
}

// Principal variation search: the first move with the whole window, each
// other one first with a null window above the best so far, searched again
// with the rest of the window only when it beats that.
int EndgameSearcher::orderedMovesValue(Bitboard mover, Bitboard opponent, int alpha, int beta,
                                       int empties, int& bestBit) {
  MoveList list;
  const int count =
      orderMoves(mover, opponent, legalMoves(mover, opponent), bestBit, empties, list);
  if (empties >= solver_tuning::kTranspositionCutoffEmpties) {
    for (int i = 0; i < count; ++i) {
      TableBounds reply{};
      const OrderedMove& move = list[i];
      if (table_.find(opponent & ~move.flips, mover | move.flips | bitAt(move.bit), reply) &&
          -reply.upper >= beta) {
        bestBit = move.bit;
        return -reply.upper;
      }
    }
  }
  int best = -kOutsideScores;
  for (int i = 0; i < count; ++i) {
    const OrderedMove& move = list[i];
    const Bitboard nextMover = opponent & ~move.flips;
    const Bitboard nextOpponent = mover | move.flips | bitAt(move.bit);
    const int floor = std::max(alpha, best);
    int v = 0;
    if (i == 0) {
      v = -value(nextMover, nextOpponent, -beta, -floor);
    } else {
      v = -value(nextMover, nextOpponent, -floor - 1, -floor);
      if (v > floor && v < beta) v = -value(nextMover, nextOpponent, -beta, -v + 1);
    }
    if (stopped_) return 0;
    if (v > best) {
      best = v;
      bestBit = move.bit;
      if (best >= beta) break;
    }
    if (i == 1 && count > 2 && canSplit(empties)) {
      return sharedMovesValue(mover, opponent, list, count, alpha, beta, best, bestBit);
    }
  }
  return best;
}

// Fastest first: the moves that leave the opponent the fewest replies, the
// corners among them counted twice, and the moves into a region of odd
// parity a little before the others; at the larger nodes, weighed with a
// shallow search of the order's evaluation. The table's move before all.
int EndgameSearcher::orderMoves(Bitboard mover, Bitboard opponent, Bitboard moves, int tableMove,
                                int empties, MoveList& list) const {
  const Bitboard odd = oddQuadrantSquares(~(mover | opponent));
  int count = 0;
  for (; moves != 0; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const Bitboard flips = flipsOf(bit, mover, opponent);
    const Bitboard replies = legalMoves(opponent & ~flips, mover | flips | bitAt(bit));
    const Bitboard after = mover | flips | bitAt(bit);
    const Bitboard empty = ~(after | opponent);
    const int potential = bitCount(empty & adjacentSquares(after));
    int key = 16 * (bitCount(replies) + bitCount(replies & kCornerBits)) + potential;
    if (empties >= solver_tuning::kShallowOrderEmpties) {
      key += 16 * shallowValue<orderEvaluation>(opponent & ~flips, after, shallowDepth(empties));
    }
    if (odd & bitAt(bit)) key -= 8;
    if (bit == tableMove) key = kTableMoveKey;
    int at = count++;
    for (; at > 0 && list[at - 1].key > key; --at) list[at] = list[at - 1];
    list[at] = {bit, flips, key};
  }
  return count;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
