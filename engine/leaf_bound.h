#pragma once

#include "fast_rules.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// An upper bound on the own score of a move at a ply scored with the
// adjacency evaluation (mode 2), without playing the move: what lets the
// deepest ply skip most of its moves.
//
// The score is weight - E - c * n, where E, the evaluation of the opponent
// after the move, is A - 30 * P: A counts, over the empty candidates, the
// mover's discs beside each; P counts the mover's discs on C-squares beside
// occupied corners. Playing on s
// - only adds mover discs and removes s from the empty squares: A loses the
//   mover's discs beside s and gains the new disc on s beside each empty
//   candidate around it, A >= A0 - (mover discs beside s) + (empty
//   candidates beside s), with A0 the count before the move;
// - can put a mover disc on a C-square only at s or where it turns a disc,
//   and it turns only opponent discs on the lines through s, while the
//   corners occupied afterwards are those before plus s itself;
// - turns at least one disc, so c * n >= c.
struct AdjacencyBound {
  int before;         // A0: the adjacency count of the mover's discs before the move
  Bitboard cSquares;  // the C-squares beside the corners occupied before the move
  Bitboard emptyCandidates;
};

AdjacencyBound adjacencyBoundOf(const FastRules& rules, Bitboard mover, Bitboard opponent);

int ownScoreBound(const FastRules& rules, const AdjacencyBound& bound, int ply, int bit,
                  Bitboard mover, Bitboard opponent);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
