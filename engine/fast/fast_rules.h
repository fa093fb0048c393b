#pragma once

#include <array>
#include <cstdint>

#include "bitboard.h"
#include "engine/constants.h"
#include "engine/game_record.h"
#include "node_kinds.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// The rules of one ply: how its moves are scored, whether it is the deepest,
// and what kind of node its nodes are.
struct PlyRule {
  bool deepest;      // the moves of this ply are not answered
  bool countsDiscs;  // deepest from kFirstDiscCountPly on: every legal move is worth n + 1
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

// Everything of a computer turn that the fast search reads, taken once from
// the record: the ply table resolved against moveNumber and the level, the
// weights by bit, and the masks of the evaluation.
//
// Only squares of the candidate list are ever played or evaluated; the turn
// fills it with the squares that are empty when it begins, so during a search
// "empty candidate" and "empty square" are the same, but the masks keep the
// list's exact meaning for any record.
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

// The computer's and the human's discs of the record's board.
struct BitPosition {
  Bitboard computer;
  Bitboard human;
};
BitPosition bitPositionOf(const GameRecord& rec);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
