/*
 * Records each redraw as text, collecting the hint-free boards in order.
 */
#include "recording_view.h"

namespace morvo::test {

void RecordingView::showBoard(const BoardSnapshot& board) {
  ++redraws;
  cells = shownBoardText(board);
  if (!board.hintsShown) humanMovesShown.push_back(cells);
}

}  // namespace morvo::test
