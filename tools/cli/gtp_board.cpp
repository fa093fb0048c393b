/*
 * Plays, passes and takes back moves on one record. play() checks the move, saves the position,
 * changes the board and then works out whose turn it is; undo() reverses this from the saved
 * position. history_ and passes_ grow and shrink together, with passes_ one entry longer.
 */
#include "gtp_board.h"

#include <algorithm>

#include "engine/game_setup.h"
#include "engine/move_play.h"

namespace morvo::cli {

int cellOf(Colour colour) { return colour == Colour::Black ? CELL_HUMAN : CELL_COMPUTER; }

Colour otherColour(Colour colour) {
  return colour == Colour::Black ? Colour::White : Colour::Black;
}

GtpBoard::GtpBoard() { clear(); }

void GtpBoard::clear() {
  resetGame(rec_);
  sideToMove_ = Colour::Black;
  history_.clear();
  // One counter for the time before the first move, so back() is valid even at the start.
  passes_.assign(1, 0);
}

bool GtpBoard::isLegalMove(Colour colour, int square) const {
  const bool playable = squareRow(square) >= 1 && squareRow(square) <= 8 &&
                        squareCol(square) >= 1 && squareCol(square) <= 8;
  return playable && tryMove(rec_, square, cellOf(colour)) > 0;
}

bool GtpBoard::hasLegalMove(Colour colour) const {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (isLegalMove(colour, squareIndex(row, col))) return true;
    }
  }
  return false;
}

bool GtpBoard::play(Colour colour, int square) {
  // After the end sideToMove_ is empty and equals no colour, so every move is refused.
  if (sideToMove_ != colour || !isLegalMove(colour, square)) return false;
  // Fills rec_.flips for playMove below; no other legality query may come between, as it would
  // overwrite them.
  const int flipCount = tryMove(rec_, square, cellOf(colour));
  history_.push_back(position());
  passes_.push_back(0);
  playMove(rec_, square, cellOf(colour), rec_.flips, flipCount);
  // Needs the board after the move, since it looks for replies on it.
  sideToMove_ = nextSideAfter(colour);
  return true;
}

bool GtpBoard::pass(Colour colour) {
  if (hasLegalMove(colour)) return false;
  ++passes_.back();
  return true;
}

bool GtpBoard::undo() {
  // Passes since the last move are newer than that move, so they go first.
  if (passes_.back() > 0) {
    --passes_.back();
    return true;
  }
  if (history_.empty()) return false;
  // A reference into history_, so everything is copied out before pop_back().
  const Position& last = history_.back();
  std::copy(last.board.begin(), last.board.end(), rec_.board);
  sideToMove_ = last.sideToMove;
  history_.pop_back();
  passes_.pop_back();
  return true;
}

int GtpBoard::discs(Colour colour) const {
  return static_cast<int>(std::count(rec_.board, rec_.board + kMailboxSize, cellOf(colour)));
}

int GtpBoard::emptySquares() const {
  return kBoardSquares - discs(Colour::Black) - discs(Colour::White);
}

GtpBoard::Position GtpBoard::position() const {
  Position saved{};
  std::copy(rec_.board, rec_.board + kMailboxSize, saved.board.begin());
  saved.sideToMove = sideToMove_;
  return saved;
}

std::optional<Colour> GtpBoard::nextSideAfter(Colour mover) const {
  if (hasLegalMove(otherColour(mover))) return otherColour(mover);
  if (hasLegalMove(mover)) return mover;
  return std::nullopt;
}

}  // namespace morvo::cli
