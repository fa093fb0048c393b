#include "player_hint.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "computer_search.h"
#include "computer_turn.h"
#include "position_line.h"

namespace morvo {

namespace {

// The human's discs as the side to move and the computer's as the other,
// and the count of empty squares.
struct SolverPosition {
  SolverBoard board{0, 0};
  int empties = 0;
};

SolverPosition humanToMove(const GameRecord& rec) {
  SolverPosition position;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const std::uint64_t bit = std::uint64_t{1} << ((row - 1) * 8 + col - 1);
      const int cell = rec.board[squareIndex(row, col)];
      if (cell == CELL_HUMAN) position.board.mover |= bit;
      if (cell == CELL_COMPUTER) position.board.opponent |= bit;
      if (cell == CELL_EMPTY) ++position.empties;
    }
  }
  return position;
}

}  // namespace

int searchedHintSquare(const GameRecord& rec, Level level) {
  GameRecord exchanged{};
  std::copy_n(rec.board, kMailboxSize, exchanged.board);
  exchangeColours(exchanged);
  setUpSearchPosition(exchanged, level);
  searchComputerMove(exchanged);
  return exchanged.chosenSquare;
}

PlayerHint solvedHint(SolverBoard board) {
  SolverSettings settings;
  settings.threads = 1;
  settings.tableMegabytes = kHintSolverTableMegabytes;
  EndgameSolver solver(std::move(settings));
  const SolveResult solved = solver.solve(board, false);
  if (solved.outcome != SolveOutcome::Solved) return {0, solved.value};
  return {solved.moves.front().square, solved.moves.front().value};
}

PlayerHint playerHint(const GameRecord& rec, Level level) {
  const SolverPosition position = humanToMove(rec);
  if (position.empties > kMostExactHintEmpties)
    return {searchedHintSquare(rec, level), std::nullopt};
  return solvedHint(position.board);
}

}  // namespace morvo
