#include "controls.h"

#include <QAbstractButton>
#include <QLabel>

#include "picture_control.h"

namespace morvo {

void CWnd::attach(QWidget* widget, int zoom) {
  widget_ = widget;
  zoom_ = zoom;
}

void CWnd::moveWindow(int x, int y, int width, int height) {
  if (widget_) widget_->setGeometry(x * zoom_, y * zoom_, width * zoom_, height * zoom_);
}

void CWnd::setWindowText(const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget_)) label->setText(text);
  if (auto* button = qobject_cast<QAbstractButton*>(widget_)) button->setText(text);
}

void CWnd::setFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void CWnd::setAccessibleName(const QString& name) {
  if (widget_ && widget_->accessibleName() != name) widget_->setAccessibleName(name);
}

void CStatic::setBitmap(const QPixmap& bitmap) {
  if (auto* picture = qobject_cast<PictureControl*>(widget_)) picture->setPicture(bitmap);
}

}  // namespace morvo
