#include "text_view.h"

#include "engine/position_text.h"

namespace morvo::cli {

void TextView::setLabelText(Label label, const std::string& text) {
  switch (label) {
    case Label::ComputerScore: computerScore_ = text; break;
    case Label::HumanScore: humanScore_ = text; break;
    case Label::Result: result_ = text; break;
    case Label::Level: level_ = text; break;
  }
}

void TextView::showBoard(const GameRecord& rec) {
  cells_ = boardText(rec);
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (rec.board[squareIndex(row, col)] == CELL_EMPTY && rec.hint[row * 9 + col] == 1) {
        cells_[(row - 1) * 8 + (col - 1)] = '+';
      }
    }
  }
}

void TextView::showMessage(const std::string& text) {
  message_ = text;
  hasMessage_ = true;
}

std::string TextView::stateLine() const {
  return cells_ + '|' + computerScore_ + '|' + humanScore_ + '|' + result_ + '|' + level_;
}

bool TextView::takeMessage(std::string& text) {
  if (!hasMessage_) return false;
  text = message_;
  hasMessage_ = false;
  return true;
}

}  // namespace morvo::cli
