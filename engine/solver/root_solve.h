#pragma once

#include "endgame_solver.h"
#include "engine/fast/search_build.h"
#include "solver_table.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// The solve of one position, its root moves shared among the settings'
// threads.
SolveResult solveFromRoot(SolverBoard board, bool everyMove, SolverTable& table,
                          const SolverSettings& settings);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
