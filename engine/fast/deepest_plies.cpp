// The nodes at and above the deepest ply: the killer first, scores bounded
// without playing the moves, and the moves of the ply above searched with
// their replies' nodes entered directly.

#include <algorithm>
#include <cassert>

#include "searcher.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

// The last two plies keep a move and its ordering key in one int, the
// largest key found by comparing ints.
constexpr int packedMove(int key, int bit) { return key * 64 + bit; }
constexpr int keyOf(int packed) { return packed >> 6; }
constexpr int bitOf(int packed) { return packed & 63; }

// Moves the largest of list[first..count) to list[first] and returns it:
// most nodes of the last two plies need only their first few moves, so
// picking each in turn is cheaper than sorting.
int takeLargest(int* list, int first, int count) {
  int at = first;
  for (int i = first + 1; i < count; ++i) {
    if (list[i] > list[at]) at = i;
  }
  std::swap(list[first], list[at]);
  return list[first];
}

}  // namespace

int Searcher::deepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower,
                          int upper) {
  int best = lower;
  for (; moves; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const Bitboard turned = flips(bit, mover, opponent);
    const int value = ownScore(ply, bit, turned, afterMove(mover, opponent, bit, turned));
    if (value >= upper) return recordFailHigh(ply, bit, upper);
    best = std::max(best, value);
  }
  return best;
}

// Most deepest-ply nodes only have to show that some move reaches `upper`,
// and the move that last did so at this ply often does again: trying it
// first spares generating and ordering the moves.
bool Searcher::killerFailsHigh(int ply, Bitboard mover, Bitboard opponent, int upper) {
  const int bit = killers_[ply];
  if (bit < 0 || ((mover | opponent) & bitAt(bit))) return false;
  const Bitboard turned = flips(bit, mover, opponent);
  if (turned == 0) return false;
  return ownScore(ply, bit, turned, afterMove(mover, opponent, bit, turned)) >= upper;
}

int Searcher::adjacencyScore(int ply, const AdjacencyBound& before, int bit, Bitboard turned,
                             Bitboard mover) {
  return rules_.evaluatedScore(ply, bit, bitCount(turned),
                               adjacencyEvaluation(before, bit, turned, mover));
}

// Most nodes of the deepest ply only have to show that some move reaches
// `upper`, and the move that last did so at this ply often does again: its
// bound is tested first, then its score.
bool Searcher::killerReaches(int ply, const AdjacencyBound& before, Bitboard mover,
                             Bitboard opponent, int upper) {
  const int killer = killers_[ply];
  if (killer < 0 || !(before.emptyCandidates & bitAt(killer)) ||
      ownScoreBound(rules_, before, ply, killer, mover, opponent) < upper)
    return false;
  const Bitboard turned = flips(killer, mover, opponent);
  return turned && adjacencyScore(ply, before, killer, turned, mover) >= upper;
}

// The deepest ply under the adjacency evaluation: first the killer, then
// the moves in the order of their score bounds, none played once its bound
// cannot beat the best. Every score follows from the mover's adjacency count
// and the discs turned.
int Searcher::adjacencyDeepestBest(int ply, const AdjacencyBound& before, Bitboard mover,
                                   Bitboard opponent, int lower, int upper) {
  if (killerReaches(ply, before, mover, opponent, upper)) return upper;
  return adjacencyDeepestMoves(ply, before, mover, opponent, lower, upper);
}

// The same after the killer.
int Searcher::adjacencyDeepestMoves(int ply, const AdjacencyBound& before, Bitboard mover,
                                    Bitboard opponent, int lower, int upper) {
  assert(lower < upper);
  Bitboard moves = legalCandidates(mover, opponent);
  if (moves == 0) return passValue(ply, mover, opponent, lower, upper);
  const Bitboard uniform = moves & uniformlyBoundedSquares(rules_, before, opponent);
  if (uniform) {
    const NeighbourCounts counts = neighbourCountsOf(mover, before.emptyCandidates);
    moves &=
        ~uniform | squaresCountingAbove(counts, lower - uniformBound(rules_, before, ply, mover));
  }
  int list[kMaxMoves];
  int count = 0;
  for (; moves; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const int bound = ownScoreBound(rules_, before, ply, bit, mover, opponent);
    if (bound > lower) list[count++] = packedMove(bound, bit);
  }
  int best = lower;
  for (int i = 0; i < count; ++i) {
    const int packed = takeLargest(list, i, count);
    if (keyOf(packed) <= best) break;
    const int bit = bitOf(packed);
    const int value = adjacencyScore(ply, before, bit, flips(bit, mover, opponent), mover);
    if (value >= upper) return recordFailHigh(ply, bit, upper);
    best = std::max(best, value);
  }
  return best;
}

// The move of the ply above the deepest with the largest score bound. Of
// the uniformly bounded moves only the one with the largest count is
// bounded.
int Searcher::largestBoundMove(int ply, const AdjacencyBound& before, Bitboard moves,
                               Bitboard mover, Bitboard opponent) const {
  const Bitboard uniform = moves & uniformlyBoundedSquares(rules_, before, opponent);
  int largest = -kInfinity;
  int largestBit = -1;
  const auto consider = [&](int bound, int bit) {
    if (bound > largest) {
      largest = bound;
      largestBit = bit;
    }
  };
  if (uniform) {
    const NeighbourCounts counts = neighbourCountsOf(mover, before.emptyCandidates);
    const int bit = lowestBit(squaresCountingMost(counts, uniform));
    consider(countAt(counts, bit) + uniformBound(rules_, before, ply, mover), bit);
  }
  for (Bitboard other = moves & ~uniform; other; other &= other - 1) {
    const int bit = lowestBit(other);
    consider(ownScoreBound(rules_, before, ply, bit, mover, opponent), bit);
  }
  return largestBit;
}

// The ply above the deepest, both scored by adjacency: each move's score,
// and the count the reply starts from, follow from the two sides' counts
// and the discs turned. Only the first move is chosen: the one that last
// failed high at this ply if it is legal, else the one with the largest
// bound. Most nodes need that move alone, and nearly every node that needs
// more has to search all of its moves, in whatever order.
int Searcher::aboveAdjacencyDeepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent,
                                        int lower, int upper) {
  const AdjacencyBound before = adjacencyBoundOf(rules_, mover, opponent);
  const int opponentAdjacency = adjacencyOf(opponent, before.emptyCandidates);
  const int killer = killers_[ply];
  int bit = killer >= 0 && (moves & bitAt(killer))
                ? killer
                : largestBoundMove(ply, before, moves, mover, opponent);
  moves &= ~bitAt(bit);
  int best = lower;
  for (bool first = true;; first = false) {
    Move move{bit, flips(bit, mover, opponent), 0, 0};
    const int turned = turnedAdjacency(before, move.bit, move.flips);
    ++counters.evaluations;
    move.own = exactOwnScore(rules_, before, ply, move.bit, mover, move.flips, turned);
    // A reply that reaches own - best leaves the move no better than best
    // (as does any reply where that is -199 or less): the reply's killer is
    // tried here, before its node is entered.
    const AdjacencyBound reply{
        opponentAdjacencyAfter(opponentAdjacency, move.bit, opponent, turned),
        before.cSquares | cornerCSquaresOf(move.bit), before.emptyCandidates & ~bitAt(move.bit)};
    const Sides after = afterMove(mover, opponent, move.bit, move.flips);
    const bool hopeless = move.own - best <= kNoScore + 1;
    counters.plies.visits[ply + 1] += !hopeless;
    const bool refuted =
        hopeless || killerReaches(ply + 1, reply, after.opponent, after.mover, move.own - best);
    const int value = refuted
                          ? best
                          : moveValue(ply, move, mover, opponent, best, upper, !first,
                                      [&](Bitboard, Bitboard, int low, int up) {
                                        return collapsedOf(low, up, [&](int l, int u) {
                                          ++counters.plies.visits[ply + 1];
                                          return adjacencyDeepestMoves(
                                              ply + 1, reply, after.opponent, after.mover, l, u);
                                        });
                                      });
    if (value >= upper) {
      counters.countFailHigh(ply, first);
      return recordFailHigh(ply, move.bit, upper);
    }
    best = std::max(best, value);
    if (moves == 0) return best;
    bit = lowestBit(moves);
    moves &= moves - 1;
  }
}

// The deepest ply under the mobility evaluation, the mover's legal moves
// `moves` known or kMovesUnknown: first the killer, then every move.
int Searcher::mobilityDeepestBest(int ply, Bitboard mover, Bitboard opponent, Bitboard moves,
                                  int lower, int upper) {
  assert(lower < upper);
  if (killerFailsHigh(ply, mover, opponent, upper)) return upper;
  if (moves == kMovesUnknown) moves = legalCandidates(mover, opponent);
  if (moves == 0) return passValue(ply, mover, opponent, lower, upper);
  return deepestBest(ply, moves, mover, opponent, lower, upper);
}

// Under the mobility evaluation nearly every node one ply above the deepest
// fails low, and has to search all of its moves in whatever order: they are
// searched as they come.
int Searcher::aboveMobilityDeepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent,
                                       int lower, int upper) {
  int best = lower;
  for (bool first = true; moves; moves &= moves - 1, first = false) {
    Move move{lowestBit(moves), 0, kNotPlayed, 0};
    const int value =
        moveValue(ply, move, mover, opponent, best, upper, !first,
                  [&](Bitboard replying, Bitboard other, int low, int up) {
                    return collapsedOf(low, up, [&](int l, int u) {
                      ++counters.plies.visits[ply + 1];
                      return mobilityDeepestBest(ply + 1, replying, other, kMovesUnknown, l, u);
                    });
                  });
    if (value >= upper) {
      counters.countFailHigh(ply, first);
      return upper;
    }
    best = std::max(best, value);
  }
  return best;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
