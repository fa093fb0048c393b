/*
 * Compares the endgame solver with the plain solver on a single position, and holds the printing
 * and sorting that the solver tests share. A position is solved twice by the same solver, for
 * every move and for the best alone, and the two answers must agree.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/solver/endgame_solver.h"
#include "tests/support/plain_solver.h"

namespace morvo {

// Stands in SolvedMove's own namespace, where GoogleTest looks for it.
inline void PrintTo(const SolvedMove& move, std::ostream* out) {
  *out << move.square << ':' << move.value;
}

}  // namespace morvo

namespace morvo::test {

inline std::string boardName(SolverBoard board) {
  return std::to_string(board.mover) + "/" + std::to_string(board.opponent);
}

// Sorts its own copy, so lists that order equal values differently can be compared.
inline std::vector<SolvedMove> bySquare(std::vector<SolvedMove> moves) {
  std::sort(moves.begin(), moves.end(),
            [](const SolvedMove& a, const SolvedMove& b) { return a.square < b.square; });
  return moves;
}

// The solver's every-move values and best move against the plain solver's.
inline void expectPlainValues(EndgameSolver& solver, SolverBoard board) {
  const PlainBoard plain = plainBoardOf(board);
  const std::vector<SolvedMove> expected = plainMoveValues(plain);
  const SolveResult every = solver.solve(board, true);
  const SolveResult best = solver.solve(board, false);
  // Without a move to list, only the position's value is compared.
  if (expected.empty()) {
    EXPECT_EQ(every.value, plainValue(plain)) << boardName(board);
    EXPECT_EQ(best.value, every.value) << boardName(board);
    return;
  }
  ASSERT_EQ(every.outcome, SolveOutcome::Solved) << boardName(board);
  EXPECT_EQ(bySquare(every.moves), bySquare(expected)) << boardName(board);
  EXPECT_TRUE(
      std::is_sorted(every.moves.begin(), every.moves.end(),
                     [](const SolvedMove& a, const SolvedMove& b) { return a.value > b.value; }))
      << boardName(board);
  // Asserted first because front() on an empty list is undefined.
  ASSERT_EQ(best.moves.size(), 1u);
  EXPECT_EQ(best.value, every.value) << boardName(board);
  EXPECT_EQ(best.moves.front(), every.moves.front()) << boardName(board);
}

}  // namespace morvo::test
