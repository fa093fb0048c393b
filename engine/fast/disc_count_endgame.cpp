// The disc-count endgame: nodes with disc gains only and few empty squares,
// and the deepest plies that count discs.

#include <algorithm>
#include <optional>
#include <utility>

#include "disc_gain_bound.h"
#include "searcher.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Near the end of the game, with disc gains only. The smaller of these nodes
// first try to fail low on mostDiscGain, which bounds M here, before they
// look in the cache: the larger of these nodes, away from the last plies,
// keep their bounds in the searcher's endgame cache.
int Searcher::fewEmptiesBest(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
  const Bitboard empty = rules_.candidates & ~(mover | opponent);
  if (bitCount(empty) <= kBoundedEmpties && mostDiscGain(ply, opponent, empty) <= lower)
    return lower;
  if (!tablesPly(ply) || bitCount(empty) < kCachedEmpties)
    return fewEmptiesSearched(ply, empty, mover, opponent, lower, upper);
  const std::optional<ValueBounds> known = endgameCache_.find(mover, opponent, tableKey(ply));
  if (known)
    if (const std::optional<int> settled = settledWithin(*known, lower, upper)) return *settled;
  const int best = fewEmptiesSearched(ply, empty, mover, opponent, lower, upper);
  endgameCache_.store(mover, opponent, tableKey(ply), boundsOfResult(best, lower, upper));
  return best;
}

// fewEmptiesBest without the cache: no move list and no order, just the
// empty squares `empty` in turn, each tried for a legal move.
int Searcher::fewEmptiesSearched(int ply, Bitboard empty, Bitboard mover, Bitboard opponent,
                                 int lower, int upper) {
  const bool deepest = rules_.plies[ply].deepest;
  bool moved = false;
  int best = lower;
  for (; empty; empty &= empty - 1) {
    const int bit = lowestBit(empty);
    if (!besideAny(bit, opponent)) continue;
    const Bitboard turned = flips(bit, mover, opponent);
    if (turned == 0) continue;
    moved = true;
    const int own = bitCount(turned) + 1;
    const Sides after = afterMove(mover, opponent, bit, turned);
    const int value = deepest ? own
                              : own - fewEmptiesCollapsedBest(ply + 1, after.opponent, after.mover,
                                                              own - upper, own - best);
    if (value >= upper) return upper;
    best = std::max(best, value);
  }
  return moved ? best : fewEmptiesPass(ply, mover, opponent, lower, upper);
}

// passValue below a node of fewEmptiesBest: the reply has as few empty
// squares, so fewEmptiesCollapsedBest stands for collapsedBest. Near the end
// of the game most nodes there pass.
int Searcher::fewEmptiesPass(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
  if (ply == kMaxPly) return clampTo(kNoScore, lower, upper);
  return -fewEmptiesCollapsedBest(ply + 1, opponent, mover, -upper, -lower);
}

// C of ply `ply` within (lower, upper) below a node of fewEmptiesBest, with
// fewer empty squares still: fewEmptiesBest again without the calls through
// collapsedBest and bestValue, which cost more than these small nodes. Before
// ply 16 a best value is above kLeastDiscGainValue, so C is M, and a window
// at or below that bound fails high at once.
int Searcher::fewEmptiesCollapsedBest(int ply, Bitboard mover, Bitboard opponent, int lower,
                                      int upper) {
  assert(lower < upper);
  ++counters.plies.visits[ply];
  if (ply == kMaxPly) return lastPlyGain(mover, opponent, lower, upper);
  if (upper <= kLeastDiscGainValue) return upper;
  const Bitboard empty = rules_.candidates & ~(mover | opponent);
  if (empty == 0) return clampTo(0, lower, upper);
  const Bitboard others = empty & (empty - 1);
  if (others == 0) return clampTo(lastSquareValue(lowestBit(empty), mover, opponent), lower, upper);
  if ((others & (others - 1)) == 0 && !rules_.plies[ply].deepest)
    return twoEmptiesBest(ply, lowestBit(empty), lowestBit(others), mover, opponent, lower, upper);
  return fewEmptiesBest(ply, mover, opponent, lower, upper);
}

// fewEmptiesBest before ply 16, at a ply that is not the deepest, with two
// empty squares left, `first` and `second`: a move on one leaves the other as
// the last, whose value is known without a search. Before that, mostDiscGain
// may fail the node low.
int Searcher::twoEmptiesBest(int ply, int first, int second, Bitboard mover, Bitboard opponent,
                             int lower, int upper) {
  if (mostDiscGain(ply, opponent, bitAt(first) | bitAt(second)) <= lower) return lower;
  const bool lastReply = ply + 1 == kMaxPly;
  bool moved = false;
  int best = lower;
  for (const auto& [bit, last] : {std::pair{first, second}, std::pair{second, first}}) {
    if (!besideAny(bit, opponent)) continue;
    const Bitboard turned = flips(bit, mover, opponent);
    if (turned == 0) continue;
    moved = true;
    const int own = bitCount(turned) + 1;
    // A reply of ply 16 is a gain or 0, never below 0: a move there is worth
    // at most its own gain.
    if (lastReply && own <= best) continue;
    ++counters.plies.visits[ply + 1];
    const Sides after = afterMove(mover, opponent, bit, turned);
    const int value = own - (lastReply ? lastSquareGain(last, after.opponent)
                                       : lastSquareValue(last, after.opponent, after.mover));
    if (value >= upper) return upper;
    best = std::max(best, value);
  }
  return moved ? best : fewEmptiesPass(ply, mover, opponent, lower, upper);
}

// C before ply 16 with one empty square, `bit`, left. Once the board is full
// no ply has a move: each passes, scoring 0, down to ply 16, whose best -200
// counts as 0. So a move on the last square is worth its gain, and otherwise
// the mover passes and the opponent's gain there, if any, counts against it.
int Searcher::lastSquareValue(int bit, Bitboard mover, Bitboard opponent) {
  if (const int gain = lastSquareGain(bit, mover)) return gain;
  return -lastSquareGain(bit, opponent);
}

// C of ply 16 with one empty square, `bit`, left: the gain of the mover's
// move there, or 0 without one, as ply 16 has no pass.
int Searcher::lastSquareGain(int bit, Bitboard mover) {
  const int turned = lastSquareFlips(bit, mover);
  return turned ? turned + 1 : 0;
}

// C of ply 16 under disc gains, within (lower, upper): ply 16 has no pass
// and scores its moves n + 1, so C is the largest gain of its moves, or 0
// without one.
int Searcher::lastPlyGain(Bitboard mover, Bitboard opponent, int lower, int upper) {
  Bitboard empty = rules_.candidates & ~(mover | opponent);
  if (empty && (empty & (empty - 1)) == 0)
    return clampTo(lastSquareGain(lowestBit(empty), mover), lower, upper);
  int best = 0;
  for (; empty && best < upper; empty &= empty - 1) {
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

}  // namespace morvo::inline MORVO_SEARCH_BUILD
