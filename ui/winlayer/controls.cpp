/*
 * Carries out a handle's operations on its widget. Where an operation suits only some kinds of
 * widget, a qobject_cast picks them out and the others are left as they are.
 */
#include "controls.h"

#include <QAbstractButton>
#include <QLabel>

#include "picture_control.h"
#include "zoomed_client.h"

namespace morvo {

void CWnd::attach(QWidget* widget) { widget_ = widget; }

void CWnd::moveWindow(int x, int y, int width, int height) {
  // The client places the widget at its zoom, so a control with another kind of parent is not
  // moved.
  if (auto* client = widget_ ? qobject_cast<ZoomedClient*>(widget_->parentWidget()) : nullptr) {
    client->place(widget_, {x, y, width, height});
  }
}

void CWnd::setWindowText(const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget_)) label->setText(text);
  if (auto* button = qobject_cast<QAbstractButton*>(widget_)) button->setText(text);
}

void CWnd::setFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void CWnd::setAccessibleName(const QString& name) {
  // Skips a name that is already set, as showBoard names all 64 cells on each call.
  if (widget_ && widget_->accessibleName() != name) widget_->setAccessibleName(name);
}

void CStatic::setBitmap(const QPixmap& bitmap) {
  if (auto* picture = qobject_cast<PictureControl*>(widget_)) picture->setPicture(bitmap);
}

}  // namespace morvo
