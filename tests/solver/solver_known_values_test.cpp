#include <gtest/gtest.h>

#include "solver_checks.h"
#include "tests/support/endgame_positions.h"

namespace morvo::test {
namespace {

const std::vector<KnownEndgame>& ffoPositions() {
  static const std::vector<KnownEndgame> positions =
      readKnownEndgames(std::string(MORVO_TEST_DATA_DIR) + "/ffo_endgames.txt");
  return positions;
}

struct LargerEndgames {
  int empties;
  std::uint32_t count;
};

void PrintTo(const LargerEndgames& endgames, std::ostream* out) {
  *out << endgames.empties << " empties";
}

class SolverOnLargerEndgames : public testing::TestWithParam<LargerEndgames> {};

TEST_P(SolverOnLargerEndgames, GivesThePlainSolversValueOfEveryMove) {
  EndgameSolver solver({1, 16, nullptr, {}});
  for (std::uint32_t seed = 0; seed < GetParam().count; ++seed) {
    expectPlainValues(solver, randomEndgame(20000 + seed, GetParam().empties));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Empties, SolverOnLargerEndgames,
                         testing::Values(LargerEndgames{11, 60}, LargerEndgames{12, 40},
                                         LargerEndgames{13, 25}, LargerEndgames{14, 8}),
                         [](const auto& test) { return std::to_string(test.param.empties); });

// The best move is one of those of the best published value, and it has
// that value: here for the positions of up to 26 empties, which take minutes;
// morvo-bench-solve checks the values of all twenty.
TEST(FfoPositions, BestMoveAndScore) {
  ASSERT_EQ(ffoPositions().size(), 20u);
  EndgameSolver solver({8, kDefaultSolverTableMegabytes, nullptr, {}});
  for (const KnownEndgame& position : ffoPositions()) {
    if (position.empties > 26) continue;
    const SolveResult result = solver.solve(position.board, false);
    ASSERT_EQ(result.moves.size(), 1u) << position.name;
    EXPECT_EQ(result.value, position.values.front().value) << position.name;
    const auto found =
        std::find(position.values.begin(), position.values.end(), result.moves.front());
    EXPECT_NE(found, position.values.end()) << position.name;
  }
}

// Every move's value where the positions are small enough, at one thread
// and at several.
TEST(FfoPositions, EveryMoveValueUpToTwentyFourEmpties) {
  for (const int threads : {1, 4}) {
    EndgameSolver solver({threads, kDefaultSolverTableMegabytes, nullptr, {}});
    int checked = 0;
    for (const KnownEndgame& position : ffoPositions()) {
      if (position.empties > 24) continue;
      ++checked;
      const SolveResult result = solver.solve(position.board, true);
      EXPECT_EQ(bySquare(result.moves), bySquare(position.values))
          << position.name << " at " << threads << " threads";
    }
    EXPECT_EQ(checked, 7);
  }
}

}  // namespace
}  // namespace morvo::test
