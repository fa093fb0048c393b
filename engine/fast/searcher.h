#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

#include "adjacency_bound.h"
#include "endgame_cache.h"
#include "fast_rules.h"
#include "flips.h"
#include "last_square.h"
#include "search_build.h"
#include "search_counters.h"
#include "search_tuning.h"
#include "static_evaluation.h"
#include "transposition_table.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// The search below ply 1 on bitboards: plies 2 to 16 as a function of the
// position and the ply, with windows, move ordering and a table. One searcher
// belongs to one thread. README.md maps its node kinds to the functions that
// search them, and the rest of the exactness argument to where it is written.
//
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
// of earlier results cannot change it, and a table entry may be stored by any
// search of its node: a search of the same position at another ply, to find a
// move to try first, is a search of another node, tabled under its own ply.
// Only ply 1 is different: among equal values the first in ply-1 order wins,
// so ply 1 keeps the literal order.
//
// Windows through C: C is M where M > -200 and 0 below, so a window (a, b) on
// C is not a window on M. collapsedBest searches M on (max(a, -200), b); only
// when that fails low with a between -200 and 0 does it still need to know
// whether M > -200, which one more search on the window (-200, -199) decides.
//
// Every search below returns fail-hard results: a value in [lower, upper],
// where lower means "at most lower" and upper "at least upper".

inline constexpr int kInfinity = 20000;
// With disc gains only, a value is the sum of the line's gains n + 1, signed
// by the side that made them; as a move changes the disc difference of its
// side by 2n + 1, that sum is (change in disc difference + the signs) / 2,
// at most (128 + 16) / 2 in size. So a ply that has a move or a pass, every
// ply before ply 16, has its best value above this bound.
inline constexpr int kLeastDiscGainValue = -72;
inline constexpr int kMaxMoves = 34;
// A move set no position has, as every set holds empty squares only: the
// moves are not known yet.
inline constexpr Bitboard kMovesUnknown = ~Bitboard{0};

struct Move {
  int bit;
  Bitboard flips;
  int own;  // kNotPlayed until the move has been played
  int key;
  Bitboard replies = kMovesUnknown;  // the opponent's moves after this one, if ordering found them
};

inline constexpr int kNotPlayed = -kInfinity;

inline int clampTo(int value, int lower, int upper) {
  return std::min(std::max(value, lower), upper);
}

// C within the window (lower, upper), given bestOf(lower, upper), the search
// of M within a window.
template <typename BestOf>
int collapsedOf(int lower, int upper, BestOf bestOf) {
  assert(lower < upper);
  if (upper <= kNoScore + 1) return upper;
  const int floor = std::max(lower, kNoScore);
  const int best = bestOf(floor, upper);
  if (best > floor) return best;
  if (floor > kNoScore) {
    if (lower >= 0) return lower;
    if (bestOf(kNoScore, kNoScore + 1) > kNoScore) return lower;
  }
  return clampTo(0, lower, upper);
}

// What the table knows of a node: its value within the window, if that much,
// and its best move (-1: none), or on entering a general node the move to
// search first. Nodes too near the deepest ply or the end of the game are not
// tabled.
struct TableProbe {
  bool tabled;
  std::optional<int> value;
  int bestBit;
};

// Aligned to a cache line: the searchers of a team count their work side by
// side, and sharing a line would make every count a cache miss.
class alignas(64) Searcher {
 public:
  Searcher(const FastRules& rules, TranspositionTable& table, EndgameCache& endgameCache)
      : rules_(rules), table_(table), endgameCache_(endgameCache) {}

  const FastRules& rules() const { return rules_; }

  // The mover's legal moves on the candidate squares.
  Bitboard legalCandidates(Bitboard mover, Bitboard opponent) const {
    return legalMoves(mover, opponent) & rules_.candidates;
  }

  // C of ply `ply` with `mover` to move, within the window (lower, upper).
  int collapsedBest(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
    return collapsedBest(ply, mover, opponent, kMovesUnknown, lower, upper);
  }

  // The same with the mover's legal moves `moves` known (or kMovesUnknown).
  int collapsedBest(int ply, Bitboard mover, Bitboard opponent, Bitboard moves, int lower,
                    int upper) {
    return collapsedOf(lower, upper, [&](int low, int up) {
      return bestValue(ply, mover, opponent, moves, low, up);
    });
  }

  // M of ply `ply`, the best of its move values (or of its pass), within the
  // window (lower, upper).
  int bestValue(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
    return bestValue(ply, mover, opponent, kMovesUnknown, lower, upper);
  }

  // The same with the mover's legal moves `moves` known (or kMovesUnknown).
  int bestValue(int ply, Bitboard mover, Bitboard opponent, Bitboard moves, int lower, int upper);

  // The table's part in a general node within (lower, upper), the same for
  // the searcher's general nodes (generalBest) and the shared ones
  // (HelpBoard::sharedNodeBest). On entering, the table settles the node
  // (probe.value) or gives the move to search first (probe.bestBit, -1:
  // none); on leaving, it keeps what the search of the moves found, the
  // fail-hard `best` and the move that reached it (-1: none beat `lower`),
  // and the node returns `best`.
  TableProbe enterTabledNode(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) {
    TableProbe probe = probeTable(ply, mover, opponent, lower, upper);
    if (!probe.value) probe.bestBit = moveToTryFirst(probe, ply, mover, opponent, lower, upper);
    return probe;
  }
  int leaveTabledNode(const TableProbe& probe, int ply, Bitboard mover, Bitboard opponent,
                      int lower, int upper, int best, int bestBit) {
    recordInTable(probe, ply, mover, opponent, lower, upper, best, bestBit);
    return best;
  }

  // The legal moves `moves` of a ply in the order to search them, the
  // table's best move `tableBit` (-1: none) first. Returns their count.
  int orderedMoves(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int tableBit,
                   Move* list);

  // The value of `move` within (best, upper), its reply searched by
  // childBest(mover, opponent, lower, upper), a C of ply `ply` + 1. After the
  // first move a null window first asks whether it beats best at all, which
  // most moves do not.
  template <typename ChildBest>
  int moveValue(int ply, Move& move, Bitboard mover, Bitboard opponent, int best, int upper,
                bool nullWindowFirst, ChildBest childBest) {
    if (move.own == kNotPlayed) {
      move.flips = flips(move.bit, mover, opponent);
      move.own =
          ownScore(ply, move.bit, move.flips, afterMove(mover, opponent, move.bit, move.flips));
    }
    const Sides after = afterMove(mover, opponent, move.bit, move.flips);
    const int own = move.own;
    if (nullWindowFirst && upper - best > 1) {
      const int reply = childBest(after.opponent, after.mover, own - best - 1, own - best);
      if (reply >= own - best) return best;
    }
    return own - childBest(after.opponent, after.mover, own - upper, own - best);
  }

  int moveValue(int ply, Move& move, Bitboard mover, Bitboard opponent, int best, int upper,
                bool nullWindowFirst) {
    return moveValue(ply, move, mover, opponent, best, upper, nullWindowFirst,
                     [&](Bitboard replying, Bitboard other, int low, int up) {
                       return collapsedBest(ply + 1, replying, other, move.replies, low, up);
                     });
  }

  SearchCounters counters;

 private:
  Bitboard flips(int bit, Bitboard mover, Bitboard opponent) {
    ++counters.flipComputations;
    return flipsOf(bit, mover, opponent);
  }

  // The discs `mover` turns on `bit`, the board's one empty square.
  int lastSquareFlips(int bit, Bitboard mover) {
    ++counters.flipComputations;
    return lastSquareFlipCount(bit, mover);
  }

  int emptiesOf(Bitboard mover, Bitboard opponent) const {
    return bitCount(rules_.candidates & ~(mover | opponent));
  }

  int evaluate(Bitboard side, Bitboard other) {
    ++counters.evaluations;
    return evaluateBits(rules_, side, other);
  }

  // The own score of a move of `ply` that turns `turned` and leaves `after`.
  int ownScore(int ply, int bit, Bitboard turned, const Sides& after) {
    const int n = bitCount(turned);
    if (!rules_.plies[ply].evaluates) return rules_.plainScore(ply, bit, n);
    return rules_.evaluatedScore(ply, bit, n, evaluate(after.opponent, after.mover));
  }

  // The mobility evaluation after a move, given the replies it leaves.
  int mobilityEvaluationOf(Bitboard replies, const Sides& after) {
    ++counters.evaluations;
    return mobilityEvaluation(rules_, replies, after.opponent, after.mover);
  }

  int adjacencyEvaluation(const AdjacencyBound& before, int bit, Bitboard turned, Bitboard mover) {
    ++counters.evaluations;
    return evaluationAfter(before, bit, mover, turned, turnedAdjacency(before, bit, turned));
  }
  int recordFailHigh(int ply, int bit, int upper) {
    killers_[ply] = bit;
    return upper;
  }

  // Whether nodes of `ply` may be tabled: not those of the last two plies.
  bool tablesPly(int ply) const { return ply < rules_.deepestPly - 1; }
  // The ply the table keeps nodes of `ply` under.
  int tableKey(int ply) const { return ply + rules_.tablePlyShift; }

  // README.md maps the node kinds to the functions below that search them.

  // searcher.cpp: the pass; the general node, its ordering and the table.
  int passValue(int ply, Bitboard mover, Bitboard opponent, int lower, int upper);
  TableProbe probeTable(int ply, Bitboard mover, Bitboard opponent, int lower, int upper) const;
  // The move to search first at a node the table did not settle: the
  // table's, or near the root, where a node without one is worth the cost,
  // the best move of the same position two plies nearer the deepest: from
  // the table, where the preview leaves many, or else searched.
  int moveToTryFirst(const TableProbe& probe, int ply, Bitboard mover, Bitboard opponent, int lower,
                     int upper);
  // The best move the table keeps for a node (-1: none).
  int tableMove(int ply, Bitboard mover, Bitboard opponent) const;
  // Records a node's fail-hard best value within (lower, upper).
  void recordInTable(const TableProbe& probe, int ply, Bitboard mover, Bitboard opponent, int lower,
                     int upper, int best, int bestBit);
  int boundOrderedMoves(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int tableBit,
                        Move* list) const;
  template <MoveOrdering kOrdering>
  int playedOrderedMoves(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int tableBit,
                         Move* list);
  int orderKey(int own, int evaluation, Bitboard replies) const;
  void raiseMovesThatHeld(int ply, Bitboard mover, Bitboard opponent, Move* list, int count) const;
  int movesTriedFirst(int ply, int tableBit, Bitboard& moves, Move* list) const;
  int generalBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower, int upper);

  // disc_count_endgame.cpp: the few-empties nodes and the disc-count kind.
  int fewEmptiesBest(int ply, Bitboard mover, Bitboard opponent, int lower, int upper);
  int fewEmptiesSearched(int ply, Bitboard empty, Bitboard mover, Bitboard opponent, int lower,
                         int upper);
  int fewEmptiesPass(int ply, Bitboard mover, Bitboard opponent, int lower, int upper);
  int fewEmptiesCollapsedBest(int ply, Bitboard mover, Bitboard opponent, int lower, int upper);
  int twoEmptiesBest(int ply, int first, int second, Bitboard mover, Bitboard opponent, int lower,
                     int upper);
  int lastSquareValue(int bit, Bitboard mover, Bitboard opponent);
  int lastSquareGain(int bit, Bitboard mover);
  int lastPlyGain(Bitboard mover, Bitboard opponent, int lower, int upper);
  int discCountBest(Bitboard moves, Bitboard mover, Bitboard opponent, int lower, int upper);

  // deepest_plies.cpp: the deepest kinds and the kinds just above them.
  int deepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent, int lower, int upper);
  bool killerFailsHigh(int ply, Bitboard mover, Bitboard opponent, int upper);
  int adjacencyScore(int ply, const AdjacencyBound& before, int bit, Bitboard turned,
                     Bitboard mover);
  bool killerReaches(int ply, const AdjacencyBound& before, Bitboard mover, Bitboard opponent,
                     int upper);
  int adjacencyDeepestBest(int ply, const AdjacencyBound& before, Bitboard mover, Bitboard opponent,
                           int lower, int upper);
  int adjacencyDeepestMoves(int ply, const AdjacencyBound& before, Bitboard mover,
                            Bitboard opponent, int lower, int upper);
  int largestBoundMove(int ply, const AdjacencyBound& before, Bitboard moves, Bitboard mover,
                       Bitboard opponent) const;
  int aboveAdjacencyDeepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent,
                                int lower, int upper);
  int mobilityDeepestBest(int ply, Bitboard mover, Bitboard opponent, Bitboard moves, int lower,
                          int upper);
  int aboveMobilityDeepestBest(int ply, Bitboard moves, Bitboard mover, Bitboard opponent,
                               int lower, int upper);

  const FastRules& rules_;
  TranspositionTable& table_;
  EndgameCache& endgameCache_;
  // Per ply, the square of the last move that failed high there, and of
  // the one before it that differs from it (-1: none).
  static constexpr std::array<int, kMaxPly + 2> kNoKillers = [] {
    std::array<int, kMaxPly + 2> none{};
    none.fill(-1);
    return none;
  }();
  std::array<int, kMaxPly + 2> killers_ = kNoKillers;
  std::array<int, kMaxPly + 2> formerKillers_ = kNoKillers;
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
