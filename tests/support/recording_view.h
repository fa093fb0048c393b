#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/game_view.h"

namespace morvo::test {

// A view that remembers what it was last told to show.
class RecordingView : public GameView {
 public:
  void setLabelText(Label label, const std::string& text) override { labels[label] = text; }
  void showBoard(const BoardSnapshot& board) override;
  void showMessage(const std::string& text) override { messages.push_back(text); }
  void announce(const std::string& sentence) override { announcements.push_back(sentence); }
  void showNotice(const std::string& notice) override { notices.push_back(notice); }
  void showHint(int square) override { hintsShown.push_back(square); }

  std::map<Label, std::string> labels;
  std::string cells;  // as the session prints them: X, O, '+' hint, '-' empty
  int redraws = 0;
  // The board after each human move, as the computer then searches it.
  std::vector<std::string> humanMovesShown;
  std::vector<std::string> messages;
  std::vector<std::string> announcements;
  std::vector<std::string> notices;
  std::vector<int> hintsShown;
};

}  // namespace morvo::test
