#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/solver/endgame_solver.h"

namespace morvo::test {

// The straightforward endgame solver the fast one is checked against: a
// board of 64 cells, each move found by walking the eight directions, and a
// plain negamax with alpha-beta over the final disc difference.
struct PlainBoard {
  // 0 empty, 1 the side to move, 2 the other side; index (row - 1) * 8 + col - 1.
  std::array<int, 64> cells{};
};

PlainBoard plainBoardOf(SolverBoard board);
SolverBoard solverBoardOf(const PlainBoard& board);

// The cells `side` turns by playing on `cell`, empty when the move is illegal.
std::vector<int> plainFlips(const PlainBoard& board, int cell, int side);

// The exact value for the side to move.
int plainValue(const PlainBoard& board);

// Every legal move (a mailbox square) with its exact value; empty when the
// side to move has none.
std::vector<SolvedMove> plainMoveValues(const PlainBoard& board);

// A position of a game played from the start by seeded random legal moves,
// stopped when `empties` squares are left (sooner if the game ends first),
// the side to move first.
SolverBoard randomEndgame(std::uint32_t seed, int empties);

}  // namespace morvo::test
