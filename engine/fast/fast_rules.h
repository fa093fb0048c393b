#pragma once

#include <array>
#include <cstdint>

#include "bitboard.h"
#include "engine/game_record.h"
#include "fast_search.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Everything of a computer turn that the fast search reads, taken once from
// the record: the ply table resolved against moveNumber and the level, the
// weights by bit, and the masks of the evaluation.
//
// Only squares of the candidate list are ever played or evaluated; the turn
// fills it with the squares that are empty when it begins, so during a search
// "empty candidate" and "empty square" are the same, but the masks keep the
// list's exact meaning for any record.
// What kind of node a ply's nodes are: it follows from the level and the
// stage of the game alone, so it is worked out once per ply, and
// Searcher::bestValue dispatches on it.
enum class NodeKind : std::uint8_t {
  General,                // the table, ordered moves, null windows after the first
  AboveAdjacencyDeepest,  // above the deepest ply, both scored by adjacency
  AboveMobilityDeepest,   // above the deepest ply scored by mobility: moves as they come
  AdjacencyDeepest,       // deepest, scored by adjacency: moves by their score bounds
  MobilityDeepest,        // deepest, scored by mobility
  Deepest,                // deepest, scored without the evaluation
  DiscCount,              // deepest from ply 12 on: the largest disc gain
};

// How a node of a ply orders its moves (Searcher::orderedMoves).
enum class MoveOrdering : std::uint8_t {
  ByBound,           // by score bound under adjacency, above the deepest ply: none played
  ByEvaluatedScore,  // by own score, at the plies scored with the evaluation
  ByPlainScore,      // by own score, near the deepest ply
  ByEvaluation,      // own score less the evaluation after the move (and under adjacency the
                     // replies it leaves); by own score alone with few empty candidates left
};

struct PlyRule {
  bool deepest;      // the moves of this ply are not answered
  bool countsDiscs;  // deepest from ply 12 on: every legal move is worth n + 1
  bool evaluates;    // own score is weight - evaluation of the opponent
  // Own score without the evaluation: weightFactor * weight + gainFactor * (n + 1).
  int weightFactor;
  int gainFactor;
  // With the evaluation, n is subtracted this many times.
  int evaluatedTurnedFactor;
  int passScore;
  NodeKind kind;
  MoveOrdering ordering;
};

struct FastRules {
  std::array<PlyRule, kMaxPly + 2> plies;  // index = ply, 1..lastPly
  int deepestPly;                          // first deepest ply: the nominal depth
  int lastPly;                             // the ply where a pass ends the line
  // The table keeps the nodes of a ply under the ply this much deeper: 0,
  // but see shallowerRules.
  int tablePlyShift;
  std::array<int, 64> weight;
  Bitboard candidates;
  Bitboard countedInMobility;  // candidates whose weight lets mode 3 count them
  Bitboard unweighted;         // candidates of weight 0
  int evalMode;
  bool mobilityCornerTerm;  // mode 3 subtracts its corner term
  bool early;
  // Below ply 1 every own score is n + 1 and every pass scores 0, as in the
  // endgame.
  bool discGainsOnly;

  int plainScore(int ply, int bit, int turned) const {
    const PlyRule& rule = plies[ply];
    return rule.weightFactor * weight[bit] + rule.gainFactor * (turned + 1);
  }
  int evaluatedScore(int ply, int bit, int turned, int evaluation) const {
    return weight[bit] - evaluation - plies[ply].evaluatedTurnedFactor * turned;
  }
};

FastRules fastRulesOf(const GameRecord& rec);

// The rules of a search two plies shallower, to preview the search by:
// every ply after the first takes the rules of the ply two deeper, the
// last ply included. So a node of the shallower search at ply p is the
// node of the same position at ply p + 2 of the search by `rules`: the
// same side to move, as it alternates with the ply, searched by the same
// rules to the same end, so of the same value; the table keeps it under
// that ply (tablePlyShift), where the deeper search finds its bounds and
// its best move.
inline constexpr int kShallowerPlies = 2;
FastRules shallowerRules(const FastRules& rules);

// Works out every ply's kind and ordering from the rest of `rules`; called
// again whenever the ply rules change.
void setNodeKinds(FastRules& rules);

// The C-squares beside the corners that `occupied` holds; without branches,
// as the deepest plies ask for them at every node.
constexpr Bitboard cSquaresBesideOccupiedCorners(Bitboard occupied) {
  Bitboard cSquares = 0;
  for (const CornerSquares& c : kCorners) {
    const Bitboard cornerHeld = (occupied >> bitOfSquare(c.corner)) & 1;
    cSquares |= cornerHeld * (squareBit(c.cSquares[0]) | squareBit(c.cSquares[1]));
  }
  return cSquares;
}

// The opponent's discs on C-squares beside occupied corners.
inline int cornerDiscsOf(Bitboard side, Bitboard other) {
  return bitCount(other & cSquaresBesideOccupiedCorners(side | other));
}

// The mobility evaluation for the side holding `side`, `other` the
// opponent, given the side's legal moves `moves` (on the candidates or
// anywhere: the squares it counts are candidates).
inline int mobilityEvaluation(const FastRules& rules, Bitboard moves, Bitboard side,
                              Bitboard other) {
  const int mobility = bitCount(moves & rules.countedInMobility);
  return mobility -
         (rules.mobilityCornerTerm ? kMode3CornerPenalty * cornerDiscsOf(side, other) : 0);
}

// The static evaluation for the side holding `side`, `other` the opponent;
// inline, as the deepest plies evaluate nearly every move they look at. The
// legal moves are all on empty squares, so the candidates that count are
// their only mask.
inline int evaluateBits(const FastRules& rules, Bitboard side, Bitboard other) {
  if (rules.evalMode == kEvalModeMobility)
    return mobilityEvaluation(rules, legalMoves(side, other), side, other);
  if (rules.evalMode == kEvalModeAdjacency) {
    return adjacencyOf(other, rules.candidates & ~(side | other)) -
           kMode2CornerPenalty * cornerDiscsOf(side, other);
  }
  return 0;
}

// The work of a fast search: discs-turned computations (one per square tried)
// and static evaluations, and per ply the nodes entered and how they ended.
struct SearchCounters {
  std::int64_t flipComputations = 0;
  std::int64_t evaluations = 0;
  PlyCounts plies{};

  SearchCounters& operator+=(const SearchCounters& other) {
    flipComputations += other.flipComputations;
    evaluations += other.evaluations;
    plies += other.plies;
    return *this;
  }

  void countFailHigh(int ply, bool onFirstMove) {
    ++plies.failHighs[ply];
    plies.firstMoveFailHighs[ply] += onFirstMove;
  }
};

// The computer's and the human's discs of the record's board.
struct BitPosition {
  Bitboard computer;
  Bitboard human;
};
BitPosition bitPositionOf(const GameRecord& rec);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
