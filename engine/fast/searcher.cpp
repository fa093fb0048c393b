#include "searcher.h"

#include <cassert>

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

// With fewer empty candidates than these a node neither orders its moves by
// the evaluation nor consults the table: its subtree is too small to repay them.
constexpr int kEvaluationOrderedEmpties = 6;
constexpr int kTabledEmpties = 6;
constexpr int kMobilityOrderWeight = 8;
constexpr int kReplyOrderWeight = 32;
// With disc gains only, a value is the sum of the line's gains n + 1, signed
// by the side that made them; as a move changes the disc difference of its
// side by 2n + 1, that sum is (change in disc difference + the signs) / 2,
// at most (128 + 16) / 2 in size. So a ply that has a move or a pass, every
// ply before ply 16, has its best value above this bound.
constexpr int kLeastDiscGainValue = -72;
// Disc-gain nodes with at most this many empty candidates are searched by a
// plain loop over the empty squares.
constexpr int kFewEmpties = 6;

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

int Searcher::bestValue(int ply, Bitboard mover, Bitboard opponent, Bitboard moves, int lower,
                        int upper) {
  assert(lower < upper);
  if (rules_.discGainsOnly) {
    if (ply < kMaxPly && upper <= kLeastDiscGainValue) return upper;
    if (emptiesOf(mover, opponent) <= kFewEmpties)
      return fewEmptiesBest(ply, mover, opponent, lower, upper);
  }
  const NodeKind kind = rules_.plies[ply].kind;
  // The deepest plies under the evaluation try their killer before they
  // find their moves.
  switch (kind) {
    case NodeKind::AdjacencyDeepest:
      return adjacencyDeepestBest(ply, adjacencyBoundOf(rules_, mover, opponent), mover, opponent,
                                  lower, upper);
    case NodeKind::MobilityDeepest:
      return mobilityDeepestBest(ply, mover, opponent, moves, lower, upper);
    default: break;
  }
  if (moves == kMovesUnknown) moves = legalCandidates(mover, opponent);
  if (moves == 0) return passValue(ply, mover, opponent, lower, upper);
  switch (kind) {
    case NodeKind::DiscCount: return discCountBest(moves, mover, opponent, lower, upper);
    case NodeKind::Deepest: return deepestBest(ply, moves, mover, opponent, lower, upper);
    case NodeKind::AboveAdjacencyDeepest:
      return aboveDeepestBest(ply, moves, mover, opponent, lower, upper);
    case NodeKind::AboveMobilityDeepest:
      return unorderedBest(ply, moves, mover, opponent, lower, upper);
    default: return searchedBest(ply, moves, mover, opponent, lower, upper);
  }
}

int Searcher::passValue(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
  if (ply == kMaxPly) return clampTo(kNoScore, lower, upper);
  const int own = rules_.plies[ply].passScore;
  return own - collapsedBest(ply + 1, opponent, mover, own - upper, own - lower);
}

// Near the end of the game, with disc gains only: no move list and no order,
// just the empty squares in turn, each tried for a legal move.
int Searcher::fewEmptiesBest(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
  const bool deepest = rules_.plies[ply].deepest;
  bool moved = false;
  int best = lower;
  for (Bitboard empty = rules_.candidates & ~(mover | opponent); empty; empty &= empty - 1) {
    const int bit = lowestBit(empty);
    const Bitboard turned = flips(bit, mover, opponent);
    if (turned == 0) continue;
    moved = true;
    const int own = bitCount(turned) + 1;
    const Sides after = afterMove(mover, opponent, bit, turned);
    const int value = deepest ? own
                              : own - fewEmptiesReply(ply + 1, after.opponent, after.mover,
                                                      own - upper, own - best);
    if (value >= upper) return upper;
    best = std::max(best, value);
  }
  return moved ? best : fewEmptiesPass(ply, mover, opponent, lower, upper);
}

// passValue below a node of fewEmptiesBest: the reply has as few empty
// squares, so fewEmptiesReply stands for collapsedBest. Near the end of the
// game most nodes there pass.
int Searcher::fewEmptiesPass(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
  if (ply == kMaxPly) return clampTo(kNoScore, lower, upper);
  return -fewEmptiesReply(ply + 1, opponent, mover, -upper, -lower);
}

// C of ply `ply` within (lower, upper) below a node of fewEmptiesBest, with
// fewer empty squares still: fewEmptiesBest again without the calls through
// collapsedBest and bestValue, which cost more than these small nodes. Before
// ply 16 a best value is above kLeastDiscGainValue, so C is M, and a window
// at or below that bound fails high at once.
int Searcher::fewEmptiesReply(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
  assert(lower < upper);
  if (ply == kMaxPly) return lastPlyGain(mover, opponent, lower, upper);
  if (upper <= kLeastDiscGainValue) return upper;
  const Bitboard empty = rules_.candidates & ~(mover | opponent);
  if ((empty & (empty - 1)) == 0)
    return clampTo(lastSquareValue(empty, mover, opponent), lower, upper);
  return fewEmptiesBest(ply, mover, opponent, lower, upper);
}

// C before ply 16 with at most one empty square, `empty`, left. Once the
// board is full no ply has a move: each passes, scoring 0, down to ply 16,
// whose best -200 counts as 0. So a move on the last square is worth its
// gain, and otherwise the mover passes and the opponent's gain there, if
// any, counts against it.
int Searcher::lastSquareValue(Bitboard empty, Bitboard mover, Bitboard opponent) {
  if (empty == 0) return 0;
  const int bit = lowestBit(empty);
  const Bitboard turned = flips(bit, mover, opponent);
  if (turned) return bitCount(turned) + 1;
  const Bitboard replied = flips(bit, opponent, mover);
  return replied ? -(bitCount(replied) + 1) : 0;
}

// C of ply 16 under disc gains, within (lower, upper): ply 16 has no pass
// and scores its moves n + 1, so C is the largest gain of its moves, or 0
// without one.
int Searcher::lastPlyGain(Bitboard mover, Bitboard opponent, int lower, int upper) {
  int best = 0;
  for (Bitboard empty = rules_.candidates & ~(mover | opponent); empty && best < upper;
       empty &= empty - 1) {
    const Bitboard turned = flips(lowestBit(empty), mover, opponent);
    if (turned) best = std::max(best, bitCount(turned) + 1);
  }
  return clampTo(best, lower, upper);
}

int Searcher::discCountBest(Bitboard moves, Bitboard mover, Bitboard opponent, int lower,
                            int upper) {
  if (upper <= 2) return upper;  // a legal move gains at least two discs
  int best = lower;
  for (; moves; moves &= moves - 1) {
    const int value = bitCount(flips(lowestBit(moves), mover, opponent)) + 1;
    if (value >= upper) return upper;
    best = std::max(best, value);
  }
  return best;
}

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
int Searcher::aboveDeepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent,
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
    const bool refuted =
        move.own - best <= kNoScore + 1 ||
        killerReaches(ply + 1, reply, after.opponent, after.mover, move.own - best);
    const int value = refuted
                          ? best
                          : moveValue(ply, move, mover, opponent, best, upper, !first,
                                      [&](Bitboard, Bitboard, int low, int up) {
                                        return collapsedOf(low, up, [&](int l, int u) {
                                          return adjacencyDeepestMoves(
                                              ply + 1, reply, after.opponent, after.mover, l, u);
                                        });
                                      });
    if (value >= upper) return recordFailHigh(ply, move.bit, upper);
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
int Searcher::unorderedBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower,
                            int upper) {
  int best = lower;
  for (bool first = true; moves; moves &= moves - 1, first = false) {
    Move move{lowestBit(moves), 0, kNotPlayed, 0};
    const int value =
        moveValue(ply, move, mover, opponent, best, upper, !first,
                  [&](Bitboard replying, Bitboard other, int low, int up) {
                    return collapsedOf(low, up, [&](int l, int u) {
                      return mobilityDeepestBest(ply + 1, replying, other, kMovesUnknown, l, u);
                    });
                  });
    if (value >= upper) return upper;
    best = std::max(best, value);
  }
  return best;
}

// Putting the moves that leave the opponent the fewest replies first prunes
// far more than the own score does. The mobility evaluation counts those
// replies itself; under the adjacency evaluation they are counted apart, and
// kept for the reply's node.
int Searcher::orderKey(int own, int evaluation, Bitboard replies) const {
  if (rules_.evalMode == kEvalModeMobility) return own - kMobilityOrderWeight * evaluation;
  return own - evaluation - kReplyOrderWeight * bitCount(replies);
}

// Above the deepest ply under the adjacency evaluation most nodes need one
// good move: ordering by the score bound spares playing the others.
int Searcher::boundOrderedMoves(int ply, Bitboard moves, Bitboard mover, Bitboard opponent,
                                int tableBit, Move* list) const {
  const AdjacencyBound before = adjacencyBoundOf(rules_, mover, opponent);
  int count = 0;
  for (; moves; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const int bound = ownScoreBound(rules_, before, ply, bit, mover, opponent);
    list[count++] = {bit, 0, kNotPlayed, bit == tableBit ? bound + kInfinity : bound};
  }
  return count;
}

// The moves played, each keyed as kOrdering says (any ordering but ByBound).
template <MoveOrdering kOrdering>
int Searcher::playedOrderedMoves(int ply, Bitboard moves, Bitboard mover, Bitboard opponent,
                                 int tableBit, Move* list) {
  constexpr bool kEvaluated = kOrdering != MoveOrdering::ByPlainScore;
  const bool byAdjacency = kEvaluated && rules_.evalMode == kEvalModeAdjacency;
  const bool countsReplies = kOrdering == MoveOrdering::ByEvaluation && byAdjacency;
  const AdjacencyBound before =
      byAdjacency ? adjacencyBoundOf(rules_, mover, opponent) : AdjacencyBound{};
  int count = 0;
  for (; moves; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const Bitboard turned = flips(bit, mover, opponent);
    const Sides after = afterMove(mover, opponent, bit, turned);
    const int evaluation = !kEvaluated   ? 0
                           : byAdjacency ? adjacencyEvaluation(before, bit, turned, mover)
                                         : evaluate(after.opponent, after.mover);
    const int n = bitCount(turned);
    const int own = kOrdering == MoveOrdering::ByEvaluatedScore
                        ? rules_.evaluatedScore(ply, bit, n, evaluation)
                        : rules_.plainScore(ply, bit, n);
    const Bitboard replies =
        countsReplies ? legalCandidates(after.opponent, after.mover) : kMovesUnknown;
    int key = kOrdering == MoveOrdering::ByEvaluation ? orderKey(own, evaluation, replies) : own;
    if (bit == tableBit) key += kInfinity;
    if (tablesPly(ply + 1)) table_.prefetch(after.opponent, after.mover, ply + 1);
    list[count++] = {bit, turned, own, key, replies};
  }
  return count;
}

int Searcher::orderedMoves(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int tableBit,
                           Move* list) {
  int count = 0;
  switch (rules_.plies[ply].ordering) {
    case MoveOrdering::ByBound:
      count = boundOrderedMoves(ply, moves, mover, opponent, tableBit, list);
      break;
    case MoveOrdering::ByEvaluatedScore:
      count = playedOrderedMoves<MoveOrdering::ByEvaluatedScore>(ply, moves, mover, opponent,
                                                                 tableBit, list);
      break;
    case MoveOrdering::ByPlainScore:
      count = playedOrderedMoves<MoveOrdering::ByPlainScore>(ply, moves, mover, opponent, tableBit,
                                                             list);
      break;
    case MoveOrdering::ByEvaluation:
      count = emptiesOf(mover, opponent) < kEvaluationOrderedEmpties
                  ? playedOrderedMoves<MoveOrdering::ByPlainScore>(ply, moves, mover, opponent,
                                                                   tableBit, list)
                  : playedOrderedMoves<MoveOrdering::ByEvaluation>(ply, moves, mover, opponent,
                                                                   tableBit, list);
      break;
  }
  std::sort(list, list + count, [](const Move& a, const Move& b) { return a.key > b.key; });
  return count;
}

TableProbe Searcher::probeTable(int ply, Bitboard mover, Bitboard opponent, int lower,
                                int upper) const {
  TableProbe probe{tablesPly(ply) && emptiesOf(mover, opponent) >= kTabledEmpties, std::nullopt,
                   -1};
  const TableEntry* entry = probe.tabled ? table_.find(mover, opponent, ply) : nullptr;
  if (!entry) return probe;
  if (entry->lower >= upper) {
    probe.value = upper;
  } else if (entry->upper <= lower) {
    probe.value = lower;
  } else if (entry->lower == entry->upper) {
    probe.value = entry->lower;
  }
  probe.bestBit = entry->bestBit;
  return probe;
}

void Searcher::recordInTable(const TableProbe& probe, int ply, Bitboard mover, Bitboard opponent,
                             int lower, int upper, int best, int bestBit) {
  if (!probe.tabled) return;
  constexpr int kUnbounded = TranspositionTable::kUnbounded;
  if (best >= upper) {
    table_.store(mover, opponent, ply, upper, kUnbounded, bestBit);
  } else {
    table_.store(mover, opponent, ply, best > lower ? best : -kUnbounded, best, bestBit);
  }
}

// Nodes two plies above the deepest nearly all fail high, most often on the
// table's move or on the move that last did so at that ply. Trying that move
// before the others are ordered spares the evaluation of each of them.
int Searcher::moveTriedFirst(int ply, Bitboard moves, int tableBit) const {
  if (ply + 2 != rules_.deepestPly) return -1;
  const int bit = tableBit >= 0 ? tableBit : killers_[ply];
  return bit >= 0 && (moves & bitAt(bit)) ? bit : -1;
}

int Searcher::searchedBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower,
                           int upper) {
  const TableProbe probe = probeTable(ply, mover, opponent, lower, upper);
  if (probe.value) return *probe.value;
  Move list[kMaxMoves];
  int count = 0;
  const int firstBit = moveTriedFirst(ply, moves, probe.bestBit);
  if (firstBit >= 0) {
    list[count++] = {firstBit, 0, kNotPlayed, 0};
    moves &= ~bitAt(firstBit);
  }
  int best = lower;
  int bestBit = -1;
  for (int i = 0; (i < count || moves) && best < upper; ++i) {
    if (i == count) {
      count += orderedMoves(ply, moves, mover, opponent, probe.bestBit, list + count);
      moves = 0;
    }
    Move& move = list[i];
    const int value = moveValue(ply, move, mover, opponent, best, upper, i > 0);
    if (value > best) {
      best = value;
      bestBit = move.bit;
    }
  }
  if (best >= upper) killers_[ply] = bestBit;
  recordInTable(probe, ply, mover, opponent, lower, upper, best, bestBit);
  return best;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
