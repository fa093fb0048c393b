#include <gtest/gtest.h>

#include "solver_checks.h"

namespace morvo::test {
namespace {

// Seeded random endgames at every count of empties the few-empties routines,
// the parity nodes and the table's nodes handle, solved by one solver so
// that its table carries entries from one position to the next.
TEST(SolverExactness, EveryMoveValueEqualsThePlainSolversOnRandomEndgames) {
  EndgameSolver solver({1, 1, nullptr, {}});
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    expectPlainValues(solver, randomEndgame(seed, 1 + static_cast<int>(seed % 10)));
    if (HasFailure()) return;
  }
}

struct ThreadCase {
  int threads;
  std::size_t megabytes;
};

void PrintTo(const ThreadCase& threads, std::ostream* out) {
  *out << threads.threads << " threads, " << threads.megabytes << " MB";
}

class SolverAtThreads : public testing::TestWithParam<ThreadCase> {};

// The same values, and the same best move among equal ones, however many
// threads share the root and the nodes split below it, and however small
// the table.
TEST_P(SolverAtThreads, GivesTheOneThreadValuesAndBestMove) {
  EndgameSolver alone({1, 1, nullptr, {}});
  EndgameSolver shared({GetParam().threads, GetParam().megabytes, nullptr, {}});
  // From 15 empties up the nodes below the root are split among the threads
  // too, several levels deep in the larger ones.
  for (std::uint32_t seed = 0; seed < 56; ++seed) {
    const SolverBoard board = randomEndgame(5000 + seed, 12 + static_cast<int>(seed % 8));
    for (const bool every : {false, true}) {
      const SolveResult expected = alone.solve(board, every);
      const SolveResult got = shared.solve(board, every);
      EXPECT_EQ(got.value, expected.value) << boardName(board);
      EXPECT_EQ(got.moves, expected.moves) << boardName(board);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, SolverAtThreads,
                         testing::Values(ThreadCase{2, 1}, ThreadCase{4, 16}, ThreadCase{8, 1}));

}  // namespace
}  // namespace morvo::test
