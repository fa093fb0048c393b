#include "recording_view.h"

#include "engine/position_text.h"

namespace morvo::test {

void RecordingView::showBoard(const GameRecord& rec) {
  ++redraws;
  cells = shownBoardText(rec);
  if (rec.hintsOff == 1) humanMovesShown.push_back(cells);
}

}  // namespace morvo::test
