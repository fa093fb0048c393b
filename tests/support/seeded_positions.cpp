#include "seeded_positions.h"

#include <random>

#include "engine/computer_turn.h"
#include "engine/fast/fast_search.h"
#include "engine/move_play.h"
#include "engine/position_text.h"

namespace morvo {

namespace {

constexpr int kRandomComputerMoveOneIn = 5;

// The legal moves of `side`, in square order.
std::vector<int> legalSquares(GameRecord& rec, int side) {
  std::vector<int> squares;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const int square = squareIndex(row, col);
      if (tryMove(rec, square, side) > 0) squares.push_back(square);
    }
  }
  return squares;
}

int randomSquare(const std::vector<int>& squares, std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, static_cast<int>(squares.size()) - 1);
  return squares[static_cast<std::size_t>(pick(random))];
}

// The square the computer's search chooses on `board` (0: pass).
int searchedSquare(const SeededPosition& position) {
  GameRecord rec = searchRecordOf(position);
  fastSearchBestMove(rec);
  return rec.chosenSquare;
}

void play(GameRecord& rec, int square, int side) {
  const int n = tryMove(rec, square, side);
  playMove(rec, square, side, rec.flips, n);
}

}  // namespace

GameRecord searchRecordOf(const SeededPosition& position) {
  GameRecord rec{};
  readBoard(position.board, rec);
  setUpSearchPosition(rec, position.level);
  return rec;
}

std::vector<SeededPosition> seededGamePositions(Level level, std::uint32_t seed) {
  std::mt19937 random(seed);
  const bool computerOpens = random() % 2 == 0;
  // A new game gives the computer the diagonal through row 4 column 4 and the
  // human the first move; Swap sides hands the computer the other diagonal
  // and the first move. Either way the side to open holds that other diagonal.
  const int opener = computerOpens ? CELL_COMPUTER : CELL_HUMAN;
  GameRecord rec{};
  readBoard(std::string(kBoardSquares, kEmptyChar), rec);
  rec.board[squareIndex(4, 4)] = rec.board[squareIndex(5, 5)] = opponentOf(opener);
  rec.board[squareIndex(4, 5)] = rec.board[squareIndex(5, 4)] = opener;
  int side = opener;
  std::vector<SeededPosition> positions;
  int passesInARow = 0;
  while (passesInARow < 2) {
    const std::vector<int> moves = legalSquares(rec, side);
    int square = 0;
    if (side == CELL_COMPUTER) {
      GameRecord counted = rec;
      countDiscs(counted);
      positions.push_back({boardText(rec), level, counted.moveNumber});
      square = searchedSquare(positions.back());
      if (square != 0 && random() % kRandomComputerMoveOneIn == 0)
        square = randomSquare(moves, random);
    } else if (!moves.empty()) {
      square = randomSquare(moves, random);
    }
    if (square == 0) {
      ++passesInARow;
    } else {
      passesInARow = 0;
      play(rec, square, side);
    }
    side = opponentOf(side);
  }
  return positions;
}

}  // namespace morvo
