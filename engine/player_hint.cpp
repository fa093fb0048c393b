/*
 * Answers a hint by one of two routes, picked by the number of empty squares: an exact endgame
 * solve, or the level's search on a private copy of the board with its colours exchanged.
 */
#include "player_hint.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "computer_search.h"
#include "computer_turn.h"
#include "position_line.h"
#include "solver_board.h"

namespace morvo {

int searchedHintSquare(const GameRecord& rec, Level level, std::vector<PlyOneValue>* values) {
  GameRecord exchanged{};
  // Only the board carries over; the other fields start at zero, so nothing else of the running
  // game reaches the search.
  std::copy_n(rec.board, kMailboxSize, exchanged.board);
  exchangeColours(exchanged);
  setUpSearchPosition(exchanged, level);
  searchComputerMove(exchanged, values);
  return exchanged.chosenSquare;
}

PlayerHint solvedHint(SolverBoard board) {
  SolverSettings settings;
  settings.threads = 1;
  settings.tableMegabytes = kHintSolverTableMegabytes;
  EndgameSolver solver(std::move(settings));
  const SolveResult solved = solver.solve(board, false);
  // The move list is read only for a solved outcome; otherwise square 0 goes back with the value
  // alone.
  if (solved.outcome != SolveOutcome::Solved) return {0, solved.value};
  return {solved.moves.front().square, solved.moves.front().value};
}

PlayerHint playerHint(const GameRecord& rec, Level level) {
  const SolverBoard board = solverBoardOf(rec, CELL_HUMAN);
  // With 49 discs, 15 squares are empty and the solver answers; with 48, 16 are empty and the
  // level's search does.
  if (64 - std::popcount(board.mover | board.opponent) > kMostExactHintEmpties) {
    return {searchedHintSquare(rec, level), std::nullopt};
  }
  return solvedHint(board);
}

}  // namespace morvo
