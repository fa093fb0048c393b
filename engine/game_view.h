#pragma once

#include <string>

#include "board_snapshot.h"

namespace morvo {

enum class Label { ComputerScore, HumanScore, Result, Level };

// What the game needs of whatever shows it: a window, or a text session.
// The game decides; the view only shows.
class GameView {
 public:
  virtual ~GameView() = default;
  virtual void setLabelText(Label label, const std::string& text) = 0;
  // Shows every cell as the snapshot of this redraw has it.
  virtual void showBoard(const BoardSnapshot& board) = 0;
  // A modal message with an information icon; returns when it is closed.
  virtual void showMessage(const std::string& text) = 0;
  // What the command just run did, in the words a screen reader speaks
  // ("You played d3. Morvo played c5, turning d5. Morvo: 3, You: 3."); once per command
  // after everything else it showed.
  virtual void announce(const std::string& sentence) = 0;
  // What of the sentence is shown as well (noticeOfTurn), when there is
  // any, just before it is announced; a view that shows no notices leaves it.
  virtual void showNotice(const std::string& /*notice*/) {}
  // The square a hint suggests (0 for a pass), shown without changing the
  // board, just before the hint is announced.
  virtual void showHint(int /*square*/) {}
};

}  // namespace morvo
