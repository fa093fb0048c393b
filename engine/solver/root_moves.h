#pragma once

#include <vector>

#include "endgame_solver.h"
#include "engine/fast/bitboard.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// A legal move of the root with the position after it, the side to move
// there first.
struct RootMove {
  int square;
  SolverBoard next;
};

// The root's legal moves in the order they are searched: best first by a
// shallow search of the mobility, equal ones by square. The order depends on the position alone, so
// that the best move among equal values is the same at any thread count.
std::vector<RootMove> rootMoves(SolverBoard board);

// The moves with their values, best first, equal values in the root's
// order; only the first of them unless `everyMove`.
std::vector<SolvedMove> rankedMoves(const std::vector<RootMove>& moves,
                                    const std::vector<int>& values, bool everyMove);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
