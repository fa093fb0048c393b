#include "endgame_solver.h"

#include <utility>

#include "solver_table.h"

namespace morvo {

// Both builds are declared here by hand: including the headers of both in
// one file would mix their names.
inline namespace portable {
SolveResult solveFromRoot(SolverBoard board, bool everyMove, SolverTable& table,
                          const SolverSettings& settings);
}
#ifdef MORVO_POPCOUNT_SEARCH
inline namespace popcount {
SolveResult solveFromRoot(SolverBoard board, bool everyMove, SolverTable& table,
                          const SolverSettings& settings);
}
#endif

EndgameSolver::EndgameSolver(SolverSettings settings) : settings_(std::move(settings)) {}

EndgameSolver::~EndgameSolver() = default;

SolveResult EndgameSolver::solve(SolverBoard board, bool everyMove) {
  if (!table_) table_ = std::make_unique<SolverTable>(settings_.tableMegabytes);
#ifdef MORVO_POPCOUNT_SEARCH
  static const bool popcountHere = __builtin_cpu_supports("popcnt");
  if (popcountHere) return popcount::solveFromRoot(board, everyMove, *table_, settings_);
#endif
  return portable::solveFromRoot(board, everyMove, *table_, settings_);
}

}  // namespace morvo
