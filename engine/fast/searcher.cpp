// The searcher's dispatch on the node kind, the general node, its move
// ordering and the table. The other regimes have files of their own:
// disc_count_endgame.cpp and deepest_plies.cpp; README.md maps them all.

#include "searcher.h"

#include <cassert>
#include <utility>

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

// Above any ordering key, below the table move's.
constexpr int kHeldMoveOrderBonus = kInfinity / 2;

}  // namespace

int Searcher::bestValue(int ply, Bitboard mover, Bitboard opponent, Bitboard moves, int lower,
                        int upper) {
  assert(lower < upper);
  ++counters.plies.visits[ply];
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
      return aboveAdjacencyDeepestBest(ply, moves, mover, opponent, lower, upper);
    case NodeKind::AboveMobilityDeepest:
      return aboveMobilityDeepestBest(ply, moves, mover, opponent, lower, upper);
    default: return generalBest(ply, moves, mover, opponent, lower, upper);
  }
}

int Searcher::passValue(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
  if (ply == rules_.lastPly) return clampTo(kNoScore, lower, upper);
  const int own = rules_.plies[ply].passScore;
  return own - collapsedBest(ply + 1, opponent, mover, own - upper, own - lower);
}

// Putting the moves that leave the opponent the fewest replies first prunes
// far more than the own score does. The replies are counted whatever the
// evaluation (the mobility evaluation counts only those on weighty squares)
// and kept for the reply's node.
int Searcher::orderKey(int own, int evaluation, Bitboard replies) const {
  if (rules_.evalMode == kEvalModeMobility)
    return own - kMobilityOrderWeight * evaluation - kMobilityReplyOrderWeight * bitCount(replies);
  return kOwnOrderWeight * own - evaluation - kReplyOrderWeight * bitCount(replies);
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
  const bool byMobility = kEvaluated && rules_.evalMode == kEvalModeMobility;
  const bool countsReplies = kOrdering == MoveOrdering::ByEvaluation && (byAdjacency || byMobility);
  const AdjacencyBound before =
      byAdjacency ? adjacencyBoundOf(rules_, mover, opponent) : AdjacencyBound{};
  int count = 0;
  for (; moves; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const Bitboard turned = flips(bit, mover, opponent);
    const Sides after = afterMove(mover, opponent, bit, turned);
    const Bitboard replies =
        countsReplies ? legalCandidates(after.opponent, after.mover) : kMovesUnknown;
    const int evaluation = !kEvaluated     ? 0
                           : byAdjacency   ? adjacencyEvaluation(before, bit, turned, mover)
                           : countsReplies ? mobilityEvaluationOf(replies, after)
                                           : evaluate(after.opponent, after.mover);
    const int n = bitCount(turned);
    const int own = kOrdering == MoveOrdering::ByEvaluatedScore
                        ? rules_.evaluatedScore(ply, bit, n, evaluation)
                        : rules_.plainScore(ply, bit, n);
    int key = kOrdering == MoveOrdering::ByEvaluation ? orderKey(own, evaluation, replies) : own;
    if (bit == tableBit) key += kInfinity;
    if (tablesPly(ply + 1)) table_.prefetch(after.opponent, after.mover, tableKey(ply + 1));
    list[count++] = {bit, turned, own, key, replies};
  }
  if (tablesPly(ply + 1)) raiseMovesThatHeld(ply, mover, opponent, list, count);
  return count;
}

// A move whose reply's node the table holds with an upper bound held
// against some window of an earlier search of that node, the preview's most
// often: such moves come after the table's move and before the others. The
// table's entries were prefetched as the moves were played.
void Searcher::raiseMovesThatHeld(int ply, Bitboard mover, Bitboard opponent, Move* list,
                                  int count) const {
  for (Move* move = list; move != list + count; ++move) {
    const Sides after = afterMove(mover, opponent, move->bit, move->flips);
    const std::optional<TableBounds> entry =
        table_.find(after.opponent, after.mover, tableKey(ply + 1));
    if (entry && entry->upper < TranspositionTable::kUnbounded) move->key += kHeldMoveOrderBonus;
  }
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
  // Equal keys in the order the moves were listed, whatever the standard
  // library's sort does with them: every build then searches the same tree.
  std::sort(list, list + count, [](const Move& a, const Move& b) {
    return a.key > b.key || (a.key == b.key && a.bit < b.bit);
  });
  return count;
}

TableProbe Searcher::probeTable(int ply, Bitboard mover, Bitboard opponent, int lower,
                                int upper) const {
  TableProbe probe{tablesPly(ply) && emptiesOf(mover, opponent) >= kTabledEmpties, std::nullopt,
                   -1};
  const std::optional<TableBounds> entry =
      probe.tabled ? table_.find(mover, opponent, tableKey(ply)) : std::nullopt;
  if (!entry) return probe;
  probe.value = settledWithin({entry->lower, entry->upper}, lower, upper);
  probe.bestBit = entry->bestBit;
  return probe;
}

// The shallower search is of another node, the position at ply + 2, and the
// table keeps its bounds under that ply: what it stores there is as exact as
// anything else the table holds.
int Searcher::moveToTryFirst(const TableProbe& probe, int ply, Bitboard mover, Bitboard opponent,
                             int lower, int upper) {
  if (probe.bestBit >= 0 || !probe.tabled || ply > kLastHintedPly || !tablesPly(ply + 2) ||
      rules_.discGainsOnly)
    return probe.bestBit;
  const int hint = tableMove(ply + 2, mover, opponent);
  if (hint >= 0 || ply > kLastDeepenedPly) return hint;
  bestValue(ply + 2, mover, opponent, lower, upper);
  return tableMove(ply + 2, mover, opponent);
}

int Searcher::tableMove(int ply, Bitboard mover, Bitboard opponent) const {
  const std::optional<TableBounds> entry = table_.find(mover, opponent, tableKey(ply));
  return entry ? entry->bestBit : -1;
}

void Searcher::recordInTable(const TableProbe& probe, int ply, Bitboard mover, Bitboard opponent,
                             int lower, int upper, int best, int bestBit) {
  if (!probe.tabled) return;
  const ValueBounds bounds = boundsOfResult(best, lower, upper);
  table_.store(mover, opponent, tableKey(ply), bounds.lower, bounds.upper, bestBit);
}

// Most nodes with a table move fail high on it, and nodes two or three
// plies above the deepest nearly all fail high, most often on the table's
// move or on one of the last two moves that did so at that ply. Trying up
// to two of those, taken off `moves`, before the others are ordered spares
// the evaluation of each of them.
int Searcher::movesTriedFirst(int ply, int tableBit, Bitboard& moves, Move* list) const {
  const bool nearDeepest = ply + kKillerFirstPlies >= rules_.deepestPly;
  int count = 0;
  for (const int bit :
       {tableBit, nearDeepest ? killers_[ply] : -1, nearDeepest ? formerKillers_[ply] : -1}) {
    if (count == kMovesTriedFirst || bit < 0 || !(moves & bitAt(bit))) continue;
    list[count++] = {bit, 0, kNotPlayed, 0};
    moves &= ~bitAt(bit);
  }
  return count;
}

// The general node: the table, the moves tried first, the others ordered
// once those fail to reach `upper`, and null windows after the first move.
int Searcher::generalBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower,
                          int upper) {
  const TableProbe probe = enterTabledNode(ply, mover, opponent, lower, upper);
  if (probe.value) return *probe.value;
  const int tableBit = probe.bestBit;
  Move list[kMaxMoves];
  int count = movesTriedFirst(ply, tableBit, moves, list);
  int best = lower;
  int bestBit = -1;
  for (int i = 0; (i < count || moves) && best < upper; ++i) {
    if (i == count) {
      count += orderedMoves(ply, moves, mover, opponent, tableBit, list + count);
      moves = 0;
    }
    Move& move = list[i];
    const int value = moveValue(ply, move, mover, opponent, best, upper, i > 0);
    if (value > best) {
      best = value;
      bestBit = move.bit;
    }
  }
  if (best >= upper) {
    if (bestBit != killers_[ply]) formerKillers_[ply] = std::exchange(killers_[ply], bestBit);
    counters.countFailHigh(ply, bestBit == list[0].bit);
  }
  return leaveTabledNode(probe, ply, mover, opponent, lower, upper, best, bestBit);
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
