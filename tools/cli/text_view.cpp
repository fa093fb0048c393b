/*
 * Keeps the latest text of each label, the board and the message, for the session to read back.
 */
#include "text_view.h"

namespace morvo::cli {

void TextView::setLabelText(Label label, const std::string& text) {
  switch (label) {
    case Label::ComputerScore: computerScore_ = text; break;
    case Label::HumanScore: humanScore_ = text; break;
    case Label::Result: result_ = text; break;
    case Label::Level: level_ = text; break;
  }
}

void TextView::showBoard(const BoardSnapshot& board) { cells_ = shownBoardText(board); }

void TextView::showMessage(const std::string& text) {
  // A later message replaces one not yet taken. The flag, not the text, marks it as pending, so an
  // empty message counts too.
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
