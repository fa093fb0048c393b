#pragma once

#include <string>

#include "engine/game_view.h"

namespace morvo::cli {

// The window's state as text: what each label and cell shows right now.
class TextView : public GameView {
 public:
  void setLabelText(Label label, const std::string& text) override;
  void showBoard(const BoardSnapshot& board) override;
  void showMessage(const std::string& text) override;
  // The session prints the window's state, not what a screen reader says,
  // but for a hint, which changes nothing else.
  void announce(const std::string& sentence) override { sentence_ = sentence; }

  // What the last command said.
  const std::string& lastSentence() const { return sentence_; }

  // BOARD|COMPUTER_SCORE|HUMAN_SCORE|RESULT|LEVEL, where BOARD shows 'X'
  // dark, 'O' light, '+' an empty cell with the hint dot and '-' without.
  std::string stateLine() const;
  // The text of the message shown since the last call, if any; clears it.
  bool takeMessage(std::string& text);

 private:
  std::string cells_ = std::string(64, '-');
  std::string computerScore_;
  std::string humanScore_;
  std::string result_;
  std::string level_ = "Amateur";  // the level label's text before start-up
  std::string message_;
  std::string sentence_;
  bool hasMessage_ = false;
};

}  // namespace morvo::cli
