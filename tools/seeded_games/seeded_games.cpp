#include "seeded_games.h"

#include <random>

#include "bitboard.h"
#include "engine/computer_turn.h"
#include "engine/fast/fast_search.h"
#include "engine/position_text.h"

namespace morvo {

namespace {

constexpr int kRandomComputerMoveOneIn = 5;

std::string boardOf(Bitboard computer, Bitboard human) {
  std::string text(kBoardSquares, kEmptyChar);
  for (int bit = 0; bit < kBoardSquares; ++bit) {
    if (computer & bitAt(bit)) text[bit] = kLightChar;
    if (human & bitAt(bit)) text[bit] = kDarkChar;
  }
  return text;
}

int randomLegalBit(Bitboard moves, std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, bitCount(moves) - 1);
  for (int skip = pick(random); skip > 0; --skip) moves &= moves - 1;
  return lowestBit(moves);
}

// The square the computer's search chooses on `board`, as a bit (-1: pass).
int searchedBit(const std::string& board, Level level) {
  GameRecord rec{};
  readBoard(board, rec);
  setUpSearchPosition(rec, level);
  fastSearchBestMove(rec);
  return rec.chosenSquare == 0 ? -1 : bitOfSquare(rec.chosenSquare);
}

void play(Sides& sides, int bit) {
  const Bitboard flips = flipsOf(bit, sides.mover, sides.opponent);
  const Sides after = afterMove(sides.mover, sides.opponent, bit, flips);
  sides = {after.opponent, after.mover};
}

}  // namespace

std::vector<SeededPosition> seededGamePositions(Level level, std::uint32_t seed) {
  std::mt19937 random(seed);
  const bool computerOpens = random() % 2 == 0;
  // A new game gives the computer the diagonal through row 4 column 4 and the
  // human the first move; Swap sides hands the computer the other diagonal
  // and the first move. Either way the side to open holds that other diagonal.
  const Bitboard diagonal = squareBit(squareIndex(4, 4)) | squareBit(squareIndex(5, 5));
  const Bitboard antidiagonal = squareBit(squareIndex(4, 5)) | squareBit(squareIndex(5, 4));
  Sides sides{antidiagonal, diagonal};
  bool computerToMove = computerOpens;
  std::vector<SeededPosition> positions;
  int passesInARow = 0;
  while (passesInARow < 2) {
    const Bitboard moves = legalMoves(sides.mover, sides.opponent);
    const Bitboard computer = computerToMove ? sides.mover : sides.opponent;
    const Bitboard human = computerToMove ? sides.opponent : sides.mover;
    int bit = -1;
    if (computerToMove) {
      const std::string board = boardOf(computer, human);
      positions.push_back({board, level, bitCount(computer | human) - 4});
      bit = searchedBit(board, level);
      if (bit >= 0 && random() % kRandomComputerMoveOneIn == 0) bit = randomLegalBit(moves, random);
    } else if (moves) {
      bit = randomLegalBit(moves, random);
    }
    if (bit < 0) {
      ++passesInARow;
      sides = {sides.opponent, sides.mover};
    } else {
      passesInARow = 0;
      play(sides, bit);
    }
    computerToMove = !computerToMove;
  }
  return positions;
}

}  // namespace morvo
