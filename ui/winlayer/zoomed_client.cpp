/*
 * Stores each control's rectangle in unzoomed pixels and works out the widget's geometry from it,
 * so a new zoom never multiplies an already zoomed value. Controls are placed first, then
 * fitToControls records the layout size that setZoom later multiplies.
 */
#include "zoomed_client.h"

#include "dialog_font.h"
#include "picture_control.h"

namespace morvo {

ZoomedClient::ZoomedClient(QWidget* parent, const QFont& font, int zoom)
    : QWidget(parent), font_(font), zoom_(zoom) {
  setFont(zoomedFont(font_, zoom_));
}

void ZoomedClient::setZoom(int zoom) {
  zoom_ = zoom;
  setFont(zoomedFont(font_, zoom_));
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* picture = qobject_cast<PictureControl*>(control)) picture->setZoom(zoom_);
    // A child that was never placed has no stored rectangle and keeps its geometry.
    if (rects_.contains(control)) control->setGeometry(zoomed(rects_.value(control)));
  }
  setFixedSize(layoutSize_ * zoom_);
}

void ZoomedClient::place(QWidget* control, const QRect& rect) {
  rects_.insert(control, rect);
  control->setGeometry(zoomed(rect));
}

void ZoomedClient::fitToControls(QSize size) {
  QRect bounds(QPoint(0, 0), size);
  for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // For an unplaced child this is a null rectangle, which leaves the bounds unchanged.
    bounds |= rects_.value(control);
  }
  // QRect::right() is x + width - 1: a control at x 10, 20 wide, ends at 29 and needs a client 30
  // wide.
  layoutSize_ = {bounds.right() + 1, bounds.bottom() + 1};
  setFixedSize(layoutSize_ * zoom_);
}

QRect ZoomedClient::zoomed(const QRect& rect) const {
  return {rect.x() * zoom_, rect.y() * zoom_, rect.width() * zoom_, rect.height() * zoom_};
}

}  // namespace morvo
