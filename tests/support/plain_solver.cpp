/*
 * Solves endgames by negamax on an array of 64 cells and makes random positions to solve. The
 * searched side is always cell value 1: after a move or a pass the board is recoloured and the
 * value that comes back is negated. Legality and turned discs both come from plainFlips. Bit n of
 * a SolverBoard is cell n, while reported moves use squareIndex.
 */
#include "plain_solver.h"

#include <algorithm>
#include <random>

#include "engine/constants.h"

namespace morvo::test {

namespace {

constexpr int kRowSteps[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int kColSteps[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

PlainBoard played(const PlainBoard& board, int cell, int side, const std::vector<int>& flips) {
  PlainBoard next = board;
  next.cells[cell] = side;
  for (int flipped : flips) next.cells[flipped] = side;
  return next;
}

// The same position seen from the other side.
PlainBoard swapped(const PlainBoard& board) {
  PlainBoard next = board;
  // 3 - cell exchanges 1 and 2; an empty cell needs its own case, or it would become 3.
  for (int& cell : next.cells) cell = cell == 0 ? 0 : 3 - cell;
  return next;
}

bool canMove(const PlainBoard& board, int side) {
  for (int cell = 0; cell < 64; ++cell) {
    if (!plainFlips(board, cell, side).empty()) return true;
  }
  return false;
}

// Empty squares go to the winner: 30 discs against 20 with 14 empty gives 10 + 14 = 24. A tie is 0
// however many are empty.
int finalValue(const PlainBoard& board) {
  const int mine = static_cast<int>(std::count(board.cells.begin(), board.cells.end(), 1));
  const int theirs = static_cast<int>(std::count(board.cells.begin(), board.cells.end(), 2));
  const int empty = 64 - mine - theirs;
  if (mine > theirs) return mine - theirs + empty;
  if (mine < theirs) return mine - theirs - empty;
  return 0;
}

int negamax(const PlainBoard& board, int alpha, int beta, bool passed) {
  bool moved = false;
  // Below the lowest real value, -64, so the first legal move replaces it.
  int best = -65;
  for (int cell = 0; cell < 64 && best < beta; ++cell) {
    const std::vector<int> flips = plainFlips(board, cell, 1);
    if (flips.empty()) continue;
    moved = true;
    // The child sees the window negated and reversed: with alpha -65, beta 65 and best 4, it
    // searches from -65 to -4.
    best = std::max(best, -negamax(swapped(played(board, cell, 1, flips)), -beta,
                                   -std::max(alpha, best), false));
  }
  if (moved) return best;
  // A second pass in a row means neither side can move, so the game is over.
  if (passed) return finalValue(board);
  return -negamax(swapped(board), -beta, -alpha, true);
}

}  // namespace

PlainBoard plainBoardOf(SolverBoard board) {
  PlainBoard plain;
  for (int cell = 0; cell < 64; ++cell) {
    const std::uint64_t bit = std::uint64_t{1} << cell;
    plain.cells[cell] = (board.mover & bit) ? 1 : (board.opponent & bit) ? 2 : 0;
  }
  return plain;
}

SolverBoard solverBoardOf(const PlainBoard& board) {
  SolverBoard bits{0, 0};
  for (int cell = 0; cell < 64; ++cell) {
    const std::uint64_t bit = std::uint64_t{1} << cell;
    if (board.cells[cell] == 1) bits.mover |= bit;
    if (board.cells[cell] == 2) bits.opponent |= bit;
  }
  return bits;
}

std::vector<int> plainFlips(const PlainBoard& board, int cell, int side) {
  std::vector<int> flips;
  if (board.cells[cell] != 0) return flips;
  for (int d = 0; d < 8; ++d) {
    std::vector<int> run;
    int row = cell / 8 + kRowSteps[d];
    int col = cell % 8 + kColSteps[d];
    while (row >= 0 && row < 8 && col >= 0 && col < 8 && board.cells[row * 8 + col] == 3 - side) {
      run.push_back(row * 8 + col);
      row += kRowSteps[d];
      col += kColSteps[d];
    }
    // Tells only that the walk stopped on the board; the run counts if that cell is the side's own
    // disc, not an empty one.
    const bool closed = row >= 0 && row < 8 && col >= 0 && col < 8;
    if (closed && board.cells[row * 8 + col] == side)
      flips.insert(flips.end(), run.begin(), run.end());
  }
  return flips;
}

int plainValue(const PlainBoard& board) { return negamax(board, -65, 65, false); }

std::vector<SolvedMove> plainMoveValues(const PlainBoard& board) {
  std::vector<SolvedMove> values;
  for (int cell = 0; cell < 64; ++cell) {
    const std::vector<int> flips = plainFlips(board, cell, 1);
    if (flips.empty()) continue;
    const int value = -plainValue(swapped(played(board, cell, 1, flips)));
    values.push_back({squareIndex(cell / 8 + 1, cell % 8 + 1), value});
  }
  return values;
}

SolverBoard randomEndgame(std::uint32_t seed, int empties) {
  std::mt19937 random(seed);
  PlainBoard board;
  board.cells[27] = board.cells[36] = 2;
  board.cells[28] = board.cells[35] = 1;
  int left = 60;
  while (left > empties) {
    std::vector<int> moves;
    for (int cell = 0; cell < 64; ++cell) {
      if (!plainFlips(board, cell, 1).empty()) moves.push_back(cell);
    }
    if (moves.empty() && !canMove(board, 2)) break;
    if (!moves.empty()) {
      // A plain remainder of the generator's output gives the same game for a seed with any
      // standard library.
      const int cell = moves[random() % moves.size()];
      board = played(board, cell, 1, plainFlips(board, cell, 1));
      --left;
    }
    // Done even when no move was played, which makes it a pass.
    board = swapped(board);
  }
  return solverBoardOf(board);
}

}  // namespace morvo::test
