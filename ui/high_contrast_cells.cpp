#include "high_contrast_cells.h"

#include <QPainter>

#include "layout/main_layout.h"

namespace morvo {

namespace {

const QColor kCell(118, 118, 118);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// In the picture's pixels: the squares the disc and the dot are drawn in,
// about where the cell bitmaps have theirs.
constexpr QRect kDisc(5, 4, 19, 19);
constexpr QRect kDot(10, 10, 9, 9);

void drawRound(QPainter& painter, const QRect& square, const QColor& fill, const QColor& outline) {
  painter.setPen(QPen(outline, 1));
  painter.setBrush(fill);
  painter.drawEllipse(square.adjusted(0, 0, -1, -1));
}

}  // namespace

QPixmap highContrastCell(CellShown cell) {
  const int size = layout::kCellSize;
  QPixmap picture(size, size);
  picture.fill(kCell);
  QPainter painter(&picture);
  painter.setPen(kBlack);
  painter.drawRect(0, 0, size - 1, size - 1);
  switch (cell) {
    case CellShown::Dark: drawRound(painter, kDisc, kBlack, kWhite); break;
    case CellShown::Light: drawRound(painter, kDisc, kWhite, kBlack); break;
    case CellShown::Hint: drawRound(painter, kDot, kWhite, kBlack); break;
    case CellShown::Empty: break;
  }
  return picture;
}

}  // namespace morvo
