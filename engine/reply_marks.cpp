/*
 * Compares two snapshots cell by cell and gives up at the first change that a single light move
 * could not cause.
 */
#include "reply_marks.h"

namespace morvo {

std::optional<CellMarks> replyMarks(const BoardSnapshot& before, const BoardSnapshot& after) {
  CellMarks marks{};
  int placed = 0;
  for (std::size_t i = 0; i < after.cells.size(); ++i) {
    const CellShown was = before.cells[i];
    const CellShown is = after.cells[i];
    // Hint cells count as empty, so a hint that appears or vanishes is no change.
    const bool wasEmpty = was == CellShown::Empty || was == CellShown::Hint;
    const bool isEmpty = is == CellShown::Empty || is == CellShown::Hint;
    if (wasEmpty && isEmpty) continue;
    if (was == is) continue;
    if (is != CellShown::Light) return std::nullopt;
    marks[i] = wasEmpty ? CellMark::Placed : CellMark::Turned;
    placed += wasEmpty ? 1 : 0;
  }
  // Also rejects two equal boards, where nothing was placed.
  if (placed != 1) return std::nullopt;
  return marks;
}

}  // namespace morvo
