#include "cell_marks.h"

#include <QPainter>

namespace morvo {

namespace {

// In the picture's own pixels: the mark's lines start this far inside the
// edge (clear of the frame that neighbouring cells share), each this wide,
// and a turned disc's brackets run this far along each side.
constexpr int kMarkInset = 2;
constexpr int kLineWidth = 1;
constexpr int kBracketLength = 8;

const QColor kMarkDark(0, 0, 0);
const QColor kMarkLight(255, 230, 0);

// The outline of `square` (a frame `kLineWidth` wide), whole or as its four
// corner brackets.
void drawOutline(QPainter& painter, const QRect& square, const QColor& colour, bool whole) {
  const int length = whole ? square.width() : kBracketLength;
  const int l = square.left();
  const int t = square.top();
  const int r = square.right() - kLineWidth + 1;
  const int b = square.bottom() - kLineWidth + 1;
  const int across = square.width() - length;
  for (const int y : {t, b}) {
    painter.fillRect(l, y, length, kLineWidth, colour);
    if (!whole) painter.fillRect(l + across, y, length, kLineWidth, colour);
  }
  for (const int x : {l, r}) {
    painter.fillRect(x, t, kLineWidth, length, colour);
    if (!whole) painter.fillRect(x, t + across, kLineWidth, length, colour);
  }
}

}  // namespace

std::optional<CellMarks> replyMarks(const BoardSnapshot& before, const BoardSnapshot& after) {
  CellMarks marks{};
  int placed = 0;
  for (std::size_t i = 0; i < after.cells.size(); ++i) {
    const CellShown was = before.cells[i];
    const CellShown is = after.cells[i];
    const bool wasEmpty = was == CellShown::Empty || was == CellShown::Hint;
    const bool isEmpty = is == CellShown::Empty || is == CellShown::Hint;
    if (wasEmpty && isEmpty) continue;
    if (was == is) continue;
    if (is != CellShown::Light) return std::nullopt;
    marks[i] = wasEmpty ? CellMark::Placed : CellMark::Turned;
    placed += wasEmpty ? 1 : 0;
  }
  if (placed != 1) return std::nullopt;
  return marks;
}

QPixmap markedPicture(const QPixmap& picture, CellMark mark, double strength) {
  if (mark == CellMark::None || strength <= 0) return picture;
  QPixmap marked = picture;
  QPainter painter(&marked);
  painter.setOpacity(strength);
  const QSize size = picture.deviceIndependentSize().toSize();
  const QRect outer(QPoint(0, 0), size);
  const QRect dark = outer.adjusted(kMarkInset, kMarkInset, -kMarkInset, -kMarkInset);
  const QRect light = dark.adjusted(kLineWidth, kLineWidth, -kLineWidth, -kLineWidth);
  const bool whole = mark == CellMark::Placed;
  drawOutline(painter, dark, kMarkDark, whole);
  drawOutline(painter, light, kMarkLight, whole);
  return marked;
}

}  // namespace morvo
