/*
 * Draws a cell picture in code from the colours and bounds that the layout gives, a framed square
 * first and the round mark over it.
 */
#include "high_contrast_cells.h"

#include <QPainter>

#include "layout/high_contrast_look.h"
#include "layout/main_layout.h"

namespace morvo {

namespace {

QColor qColour(const layout::Colour& colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

// The round mark inside its bounds, the outline on their outermost pixels.
void drawRound(QPainter& painter, layout::HighContrastMark mark) {
  const layout::HighContrastRound& round = layout::highContrastRound(mark);
  const layout::Rect& bounds = round.bounds;
  painter.setPen(QPen(qColour(round.outline), 1));
  painter.setBrush(qColour(round.fill));
  // A one-pixel pen draws an outline one pixel wider and higher than the size given, so a mark 20
  // wide is drawn with 19 to stay inside its bounds.
  painter.drawEllipse(bounds.x, bounds.y, bounds.width - 1, bounds.height - 1);
}

}  // namespace

QPixmap highContrastCell(CellShown cell) {
  const int size = layout::kCellSize;
  QPixmap picture(size, size);
  picture.fill(qColour(layout::kHighContrastCell));
  QPainter painter(&picture);
  painter.setPen(qColour(layout::kHighContrastFrame));
  painter.drawRect(0, 0, size - 1, size - 1);
  switch (cell) {
    case CellShown::Dark: drawRound(painter, layout::HighContrastMark::Dark); break;
    case CellShown::Light: drawRound(painter, layout::HighContrastMark::Light); break;
    case CellShown::Hint: drawRound(painter, layout::HighContrastMark::Hint); break;
    // An empty cell is just the ground and the frame already drawn.
    case CellShown::Empty: break;
  }
  return picture;
}

}  // namespace morvo
