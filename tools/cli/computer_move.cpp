/*
 * Runs the search for a GTP board on a fresh GameRecord copied from its mailbox, so that
 * exchanging colours and searching leave the controller's board unchanged.
 */
#include "computer_move.h"

#include <algorithm>

#include "engine/computer_search.h"
#include "engine/computer_turn.h"
#include "engine/position_line.h"

namespace morvo::cli {

int chooseComputerMove(const GtpBoard& board, Colour colour, Level level) {
  GameRecord rec{};
  std::copy_n(board.mailbox(), kMailboxSize, rec.board);
  if (colour == Colour::Black) exchangeColours(rec);
  setUpSearchPosition(rec, level);
  searchComputerMove(rec);
  return rec.chosenSquare;
}

}  // namespace morvo::cli
