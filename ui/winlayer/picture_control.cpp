#include "picture_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace morvo {

PictureControl::PictureControl(QWidget* parent, int zoom, bool notify)
    : QWidget(parent), zoom_(zoom), notify_(notify) {}

void PictureControl::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureControl::setZoom(int zoom) {
  zoom_ = zoom;
  update();
}

void PictureControl::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  const QSize logicalSize = picture_.deviceIndependentSize().toSize();
  painter.drawPixmap(QRect(QPoint(0, 0), logicalSize * zoom_), picture_);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  if (!notify_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  if (!notify_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const bool inside = rect().contains(event->position().toPoint());
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (wasPressed && inside) emit clicked();
}

}  // namespace morvo
