#include "computer_move.h"

#include "engine/computer_turn.h"
#include "engine/fast/fast_search.h"

namespace morvo::cli {

namespace {

int asSeenByComputer(int cell, Colour colour) {
  if (colour == Colour::White || (cell != CELL_COMPUTER && cell != CELL_HUMAN)) return cell;
  return opponentOf(cell);
}

}  // namespace

int chooseComputerMove(const GtpBoard& board, Colour colour, Level level) {
  GameRecord rec{};
  for (int square = 0; square < kMailboxSize; ++square) {
    rec.board[square] = asSeenByComputer(board.mailbox()[square], colour);
  }
  setUpSearchPosition(rec, level);
  fastSearchBestMove(rec);
  return rec.chosenSquare;
}

}  // namespace morvo::cli
