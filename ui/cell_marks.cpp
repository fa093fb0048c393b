/*
 * Paints a cell's mark into a copy of its picture, leaving the given one unchanged. The mark is a
 * dark outline with a light one directly inside it, both at the given strength. Placed gets whole
 * frames, other marks corner brackets.
 */
#include "cell_marks.h"

#include <QPainter>

#include "layout/reply_motion.h"

namespace morvo {

namespace {

using layout::kMarkLineWidth;

QColor colourOf(const layout::MarkColour& colour) {
  return {colour.red, colour.green, colour.blue};
}

// The outline of `square` (a frame `kMarkLineWidth` wide), whole or as its four
// corner brackets.
void drawOutline(QPainter& painter, const QRect& square, const QColor& colour, bool whole) {
  const int length = whole ? square.width() : layout::kMarkBracketLength;
  const int l = square.left();
  const int t = square.top();
  const int r = square.right() - kMarkLineWidth + 1;
  const int b = square.bottom() - kMarkLineWidth + 1;
  // The step from a near bracket to the far one, used on both axes, so the rectangle must be
  // square: width 25 and length 6 give 19, covering 19 to 24.
  const int across = square.width() - length;
  for (const int y : {t, b}) {
    painter.fillRect(l, y, length, kMarkLineWidth, colour);
    if (!whole) painter.fillRect(l + across, y, length, kMarkLineWidth, colour);
  }
  for (const int x : {l, r}) {
    painter.fillRect(x, t, kMarkLineWidth, length, colour);
    if (!whole) painter.fillRect(x, t + across, kMarkLineWidth, length, colour);
  }
}

}  // namespace

QPixmap markedPicture(const QPixmap& picture, CellMark mark, double strength) {
  if (mark == CellMark::None || strength <= 0) return picture;
  QPixmap marked = picture;
  QPainter painter(&marked);
  painter.setOpacity(strength);
  // The painter counts logical pixels, so at a device pixel ratio of 2 this is half the stored
  // size.
  const QSize size = picture.deviceIndependentSize().toSize();
  const QRect outer(QPoint(0, 0), size);
  constexpr int inset = layout::kMarkInset;
  const QRect dark = outer.adjusted(inset, inset, -inset, -inset);
  const QRect light =
      dark.adjusted(kMarkLineWidth, kMarkLineWidth, -kMarkLineWidth, -kMarkLineWidth);
  const bool whole = mark == CellMark::Placed;
  drawOutline(painter, dark, colourOf(layout::kMarkDark), whole);
  drawOutline(painter, light, colourOf(layout::kMarkLight), whole);
  return marked;
}

}  // namespace morvo
