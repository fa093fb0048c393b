#include "fast_search.h"

#include <algorithm>

#include "fast_root_order.h"
#include "fast_rules.h"
#include "leaf_bound.h"
#include "transposition_table.h"

namespace morvo {

// Why a full alpha-beta search below ply 1 gives the straightforward search's
// values.
//
// Write R(k) for the best value a ply k ends with: kNoScore (-200) raised by
// each strictly greater move value. The ply above uses C(R) = (R == -200 ? 0 :
// R), so C is "the best value M of the moves, or 0 when M <= -200", and C is
// never below -199.
//
// The straightforward search stops a ply k early when the ply-(k - 1) move can
// no longer beat the best value of ply k - 1 so far, B. Then the value it
// computes for that move, and the value a full walk would give, are both at
// most B (a cut-short R only lies below the full one; when it is still -200
// the cutoff test has already seen the move's own score at least 200 below
// B). A value at most B never replaces B, so every R(k) comes out as the
// maximum of the full move values, floored at -200: a function of the
// position and the ply alone. Move order, windows on deeper plies and a table
// of earlier results cannot change it. Only ply 1 is different: among equal
// values the first in ply-1 order wins, so ply 1 keeps the literal order.
//
// Windows through C: C is M where M > -200 and 0 below, so a window (a, b) on
// C is not a window on M. collapsedBest searches M on (max(a, -200), b); only
// when that fails low with a between -200 and 0 does it still need to know
// whether M > -200, which one more search on the window (-200, -199) decides.
//
// Every search below returns fail-hard results: a value in [lower, upper],
// where lower means "at most lower" and upper "at least upper".

namespace {

constexpr int kInfinity = 20000;
constexpr int kMaxMoves = 34;
constexpr int kNotPlayed = -kInfinity;  // own score of a move not played yet
// Plies this near the deepest order their moves by own score alone.
constexpr int kCheaplyOrderedPlies = 1;
// With fewer empty candidates than these a node neither orders its moves by
// the evaluation nor consults the table: its subtree is too small to repay them.
constexpr int kEvaluationOrderedEmpties = 6;
constexpr int kTabledEmpties = 6;
constexpr int kMobilityOrderWeight = 8;
constexpr int kTableLog2Entries = 20;

struct Move {
  int bit;
  Bitboard flips;
  int own;
  int key;
};

int clampTo(int value, int lower, int upper) { return std::min(std::max(value, lower), upper); }

class Searcher {
 public:
  Searcher(const FastRules& rules, TranspositionTable& table) : rules_(rules), table_(table) {}

  // C of ply `ply` with `mover` to move, within the window (lower, upper).
  int collapsedBest(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
    if (upper <= kNoScore + 1) return upper;
    const int floor = std::max(lower, kNoScore);
    const int best = bestValue(ply, mover, opponent, floor, upper);
    if (best > floor) return best;
    if (floor > kNoScore) {
      if (lower >= 0) return lower;
      if (bestValue(ply, mover, opponent, kNoScore, kNoScore + 1) > kNoScore) return lower;
    }
    return clampTo(0, lower, upper);
  }

  SearchCounters counters;

 private:
  Bitboard flips(int bit, Bitboard mover, Bitboard opponent) {
    ++counters.flipComputations;
    return flipsOf(bit, mover, opponent);
  }

  int emptiesOf(Bitboard mover, Bitboard opponent) const {
    return bitCount(rules_.candidates & ~(mover | opponent));
  }

  int evaluate(Bitboard side, Bitboard other) {
    ++counters.evaluations;
    return evaluateBits(rules_, side, other);
  }

  // The own score of a move of `ply` that leaves (mover, opponent).
  int ownScore(int ply, int bit, Bitboard turned, Bitboard mover, Bitboard opponent) {
    const int n = bitCount(turned);
    if (!rules_.plies[ply].evaluates) return rules_.plainScore(ply, bit, n);
    return rules_.evaluatedScore(ply, bit, n, evaluate(opponent, mover));
  }

  // M of ply `ply`, the best of its move values (or of its pass), within the
  // window (lower, upper).
  int bestValue(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
    const PlyRule& rule = rules_.plies[ply];
    const Bitboard moves = legalMoves(mover, opponent) & rules_.candidates;
    if (moves == 0) {
      if (ply == kMaxPly) return clampTo(kNoScore, lower, upper);
      const int own = rule.passScore;
      return own - collapsedBest(ply + 1, opponent, mover, own - upper, own - lower);
    }
    if (rule.countsDiscs) return discCountBest(moves, mover, opponent, lower, upper);
    if (rule.deepest) return deepestBest(ply, moves, mover, opponent, lower, upper);
    return searchedBest(ply, moves, mover, opponent, lower, upper);
  }

  int discCountBest(Bitboard moves, Bitboard mover, Bitboard opponent, int lower, int upper) {
    if (upper <= 2) return upper;  // a legal move gains at least two discs
    int best = lower;
    for (; moves; moves &= moves - 1) {
      const int value = bitCount(flips(lowestBit(moves), mover, opponent)) + 1;
      if (value >= upper) return upper;
      best = std::max(best, value);
    }
    return best;
  }

  int deepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower,
                  int upper) {
    if (rules_.plies[ply].evaluates && rules_.evalMode == kEvalModeAdjacency) {
      return boundedDeepestBest(ply, moves, mover, opponent, lower, upper);
    }
    int best = lower;
    for (; moves; moves &= moves - 1) {
      const int bit = lowestBit(moves);
      const Bitboard turned = flips(bit, mover, opponent);
      const int value = ownScore(ply, bit, turned, mover | turned | bitAt(bit), opponent & ~turned);
      if (value >= upper) return upper;
      best = std::max(best, value);
    }
    return best;
  }

  // The deepest ply under the adjacency evaluation: moves in the order of
  // their score bounds, and none played once its bound cannot beat the best.
  int boundedDeepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower,
                         int upper) {
    const AdjacencyBound before = adjacencyBoundOf(rules_, mover, opponent);
    Move list[kMaxMoves];
    int count = 0;
    for (; moves; moves &= moves - 1) {
      const int bit = lowestBit(moves);
      const int bound = ownScoreBound(rules_, before, ply, bit, mover, opponent);
      if (bound > lower) list[count++] = {bit, 0, 0, bound};
    }
    std::sort(list, list + count, [](const Move& a, const Move& b) { return a.key > b.key; });
    int best = lower;
    for (int i = 0; i < count && list[i].key > best; ++i) {
      const int bit = list[i].bit;
      const Bitboard turned = flips(bit, mover, opponent);
      const int value = ownScore(ply, bit, turned, mover | turned | bitAt(bit), opponent & ~turned);
      if (value >= upper) return upper;
      best = std::max(best, value);
    }
    return best;
  }

  // Above the deepest ply under the adjacency evaluation most nodes need one
  // good move: ordering by the score bound spares playing the others.
  bool ordersByBound(int ply) const {
    return rules_.plies[ply].evaluates && rules_.evalMode == kEvalModeAdjacency &&
           rules_.plies[ply + 1].deepest;
  }

  // The mobility evaluation counts the opponent's replies; putting the moves
  // that leave the fewest first prunes far more than the own score does.
  int evaluationOrderWeight() const {
    return rules_.evalMode == kEvalModeMobility ? kMobilityOrderWeight : 1;
  }

  int orderedMoves(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int tableBit,
                   Move* list) {
    int count = 0;
    const bool byBound = ordersByBound(ply);
    const bool cheaplyOrdered = rules_.plies[ply].evaluates ||
                                ply + kCheaplyOrderedPlies >= rules_.deepestPly ||
                                emptiesOf(mover, opponent) < kEvaluationOrderedEmpties;
    const AdjacencyBound before =
        byBound ? adjacencyBoundOf(rules_, mover, opponent) : AdjacencyBound{};
    for (; moves; moves &= moves - 1) {
      const int bit = lowestBit(moves);
      if (byBound) {
        const int bound = ownScoreBound(rules_, before, ply, bit, mover, opponent);
        list[count++] = {bit, 0, kNotPlayed, bit == tableBit ? bound + kInfinity : bound};
        continue;
      }
      const Bitboard turned = flips(bit, mover, opponent);
      const Bitboard after = mover | turned | bitAt(bit);
      const int own = ownScore(ply, bit, turned, after, opponent & ~turned);
      int key = cheaplyOrdered ? own
                               : own - evaluationOrderWeight() * evaluate(opponent & ~turned, after);
      if (bit == tableBit) key += kInfinity;
      list[count++] = {bit, turned, own, key};
    }
    std::sort(list, list + count, [](const Move& a, const Move& b) { return a.key > b.key; });
    return count;
  }

  // The value of `move` within (best, upper). After the first move a null
  // window first asks whether it beats best at all, which most moves do not.
  int moveValue(int ply, Move& move, Bitboard mover, Bitboard opponent, int best, int upper,
                bool nullWindowFirst) {
    if (move.own == kNotPlayed) {
      move.flips = flips(move.bit, mover, opponent);
      move.own = ownScore(ply, move.bit, move.flips, mover | move.flips | bitAt(move.bit),
                          opponent & ~move.flips);
    }
    const Bitboard after = mover | move.flips | bitAt(move.bit);
    const Bitboard opponentAfter = opponent & ~move.flips;
    const int own = move.own;
    if (nullWindowFirst && upper - best > 1) {
      const int reply = collapsedBest(ply + 1, opponentAfter, after, own - best - 1, own - best);
      if (reply >= own - best) return best;
    }
    return own - collapsedBest(ply + 1, opponentAfter, after, own - upper, own - best);
  }

  int searchedBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower,
                   int upper) {
    const bool tabled =
        ply < rules_.deepestPly - 1 && emptiesOf(mover, opponent) >= kTabledEmpties;
    const TableEntry* entry = tabled ? table_.find(mover, opponent, ply) : nullptr;
    int tableBit = -1;
    if (entry) {
      if (entry->lower >= upper) return upper;
      if (entry->upper <= lower) return lower;
      if (entry->lower == entry->upper) return entry->lower;
      tableBit = entry->bestBit;
    }
    Move list[kMaxMoves];
    const int count = orderedMoves(ply, moves, mover, opponent, tableBit, list);
    int best = lower;
    int bestBit = -1;
    for (int i = 0; i < count; ++i) {
      Move& move = list[i];
      const int value = moveValue(ply, move, mover, opponent, best, upper, i > 0);
      if (value >= upper) {
        if (tabled)
          table_.store(mover, opponent, ply, upper, TranspositionTable::kUnbounded, move.bit);
        return upper;
      }
      if (value > best) {
        best = value;
        bestBit = move.bit;
      }
    }
    const int lowerBound = best > lower ? best : -TranspositionTable::kUnbounded;
    if (tabled) table_.store(mover, opponent, ply, lowerBound, best, bestBit);
    return best;
  }

  const FastRules& rules_;
  TranspositionTable& table_;
};

// The discs a ply-1 move turns, in the scanner's order: direction by
// direction in table order, nearest first.
int listFlips(int bit, Bitboard flips, int* out) {
  int count = 0;
  for (const BitDirection& d : kBitDirections) {
    for (Bitboard x = shifted(bitAt(bit), d); x & flips; x = shifted(x, d)) {
      out[++count] = squareOfBit(lowestBit(x));
    }
  }
  return count;
}

}  // namespace

void fastSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values) {
  const FastRules rules = fastRulesOf(rec);
  const BitPosition position = bitPositionOf(rec);
  rec.stats = {};
  rec.chosenSquare = 0;
  // One table per thread, kept from search to search to spare allocating it.
  thread_local TranspositionTable table(kTableLog2Entries);
  table.beginSearch();
  Searcher searcher(rules, table);
  const std::vector<RootMove> order = orderRootMoves(rec, rules, position, searcher.counters);
  int rootBest = kNoRootMove;
  const RootMove* chosen = nullptr;
  for (const RootMove& move : order) {
    const Bitboard computer = position.computer | move.flips | bitAt(move.bit);
    const Bitboard human = position.human & ~move.flips;
    const int own = rules.plainScore(1, move.bit, bitCount(move.flips));
    int value = 0;
    if (values || !chosen) {
      value = own - searcher.collapsedBest(2, human, computer, -kInfinity, kInfinity);
    } else {
      // Only a value above rootBest matters: first a null window on it.
      const int bound = own - rootBest;
      if (searcher.collapsedBest(2, human, computer, bound - 1, bound) >= bound) continue;
      value = own - searcher.collapsedBest(2, human, computer, -kInfinity, bound);
    }
    if (values) values->push_back({squareOfBit(move.bit), value});
    if (value > rootBest) {
      rootBest = value;
      chosen = &move;
    }
  }
  rec.stats.scanCalls = searcher.counters.flipComputations;
  rec.stats.evalCalls = searcher.counters.evaluations;
  if (!chosen) return;
  rec.chosenSquare = squareOfBit(chosen->bit);
  rec.chosenFlipCount = listFlips(chosen->bit, chosen->flips, rec.chosenFlips);
}

}  // namespace morvo
