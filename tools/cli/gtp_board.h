#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/game_record.h"

namespace morvo::cli {

// The colours of the outside programs. Black (dark) is CELL_HUMAN and moves
// first; White (light) is CELL_COMPUTER.
enum class Colour { Black, White };

int cellOf(Colour colour);
Colour otherColour(Colour colour);

// A game of Othello as a controller keeps it: the standard start, the side to
// move, and every move and pass so far, so that each can be undone. A pass
// changes nothing on the board, so passes are counted, not stored: whatever a
// controller sends, the history holds at most one position a move. Legality
// and flips come from scanMove. A side without a legal move passes by itself:
// after a move the turn goes to the opponent if it can move, else back to the
// mover, and when neither can move the game has ended.
class GtpBoard {
 public:
  GtpBoard();

  void clear();

  // nullopt once the game has ended.
  std::optional<Colour> sideToMove() const { return sideToMove_; }
  bool hasLegalMove(Colour colour) const;
  bool isLegalMove(Colour colour, int square) const;

  // Plays a legal move of the side to move; false, changing nothing, otherwise.
  bool play(Colour colour, int square);
  // Records the pass of a side that has no legal move; false, changing
  // nothing, when it has one.
  bool pass(Colour colour);
  // Takes back the last move or pass; false at the start.
  bool undo();
  // The positions kept for undo: one for each move played, none for a pass.
  std::size_t storedPositions() const { return history_.size(); }

  int discs(Colour colour) const;
  int emptySquares() const;
  // The cell value on a playable square.
  int cell(int square) const { return rec_.board[square]; }
  const int* mailbox() const { return rec_.board; }

 private:
  struct Position {
    std::array<int, kMailboxSize> board;
    std::optional<Colour> sideToMove;
  };

  Position position() const;
  std::optional<Colour> nextSideAfter(Colour mover) const;

  // Only the board of the record is state; the scanner's fields are scratch,
  // which is why the legality queries may write them.
  mutable GameRecord rec_{};
  std::optional<Colour> sideToMove_;
  // The position before each move played.
  std::vector<Position> history_;
  // The passes recorded: passes_[0] before the first move, passes_[i] after
  // the i-th; the last entry counts those since the last move.
  std::vector<std::uint64_t> passes_;
};

}  // namespace morvo::cli
