/*
 * Plays seeded random games and records each position before its move is made, with colours
 * swapped where needed so the side to move is always the computer. One generator runs through all
 * games, so each game depends on the draws before it.
 */
#include "bench_positions.h"

#include <random>

#include "engine/flip_scanner.h"
#include "engine/game_setup.h"
#include "engine/move_play.h"
#include "engine/position_text.h"

namespace morvo::bench {

namespace {

std::vector<int> legalMoves(GameRecord& rec, int mover) {
  std::vector<int> moves;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (tryMove(rec, squareIndex(row, col), mover) > 0) moves.push_back(squareIndex(row, col));
    }
  }
  return moves;
}

// The board with the colours exchanged, so that `mover` becomes the computer.
std::string asComputerToMove(const GameRecord& rec, int mover) {
  std::string text = boardText(rec);
  if (mover == CELL_COMPUTER) return text;
  // A single pass swaps both colours at once; two successive replacements would merge them.
  for (char& c : text) c = c == kDarkChar ? kLightChar : c == kLightChar ? kDarkChar : c;
  return text;
}

}  // namespace

std::vector<std::string> randomGamePositions(unsigned seed, int games) {
  std::vector<std::string> positions;
  std::mt19937 random(seed);
  for (int g = 0; g < games; ++g) {
    GameRecord rec{};
    resetGame(rec);
    int mover = CELL_HUMAN;
    int passes = 0;
    while (passes < 2) {
      const std::vector<int> moves = legalMoves(rec, mover);
      if (!moves.empty()) {
        positions.push_back(asComputerToMove(rec, mover));
        const int square =
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        // legalMoves probed other squares after this one, so the chosen square is tried again just
        // before playMove takes rec.flips and n.
        const int n = tryMove(rec, square, mover);
        playMove(rec, square, mover, rec.flips, n);
      }
      // Only two passes in a row end a game: a move after one pass resets the count to 0.
      passes = moves.empty() ? passes + 1 : 0;
      mover = opponentOf(mover);
    }
  }
  return positions;
}

}  // namespace morvo::bench
