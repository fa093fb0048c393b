/*
 * Watches the application for the first key press and the control for its paint events, and draws
 * a frame over the control from then on while it has the focus.
 */
#include "keyboard_focus_mark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>

#include "winlayer/zoomed_client.h"

namespace morvo {

namespace {

// In the dialog's pixels: the frame's line is this wide, this far inside the
// control's edge (clear of the button's own border).
constexpr int kMarkInset = 2;
constexpr int kMarkWidth = 1;

}  // namespace

KeyboardFocusMark::KeyboardFocusMark(QWidget* control) : QObject(control), control_(control) {
  control->installEventFilter(this);
  QCoreApplication::instance()->installEventFilter(this);
}

KeyboardFocusMark::~KeyboardFocusMark() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

// The control paints itself first, then the mark goes over it.
bool KeyboardFocusMark::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !keyboardUsed_) {
    keyboardUsed_ = true;
    // The control may have the focus already, and its frame would otherwise wait for the next
    // repaint.
    if (control_) control_->update();
  }
  if (watched == control_ && event->type() == QEvent::Paint && keyboardUsed_ &&
      control_->hasFocus()) {
    // Calling event() directly goes past the event filters, so this does not come back here; the
    // cast is needed because QWidget makes event() protected. Returning true then keeps Qt from
    // painting the control again over the mark.
    static_cast<QObject*>(control_)->event(event);
    paintMark();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void KeyboardFocusMark::paintMark() {
  const auto* client = qobject_cast<const ZoomedClient*>(control_->parentWidget());
  const int zoom = client ? client->zoom() : 1;
  const int inset = kMarkInset * zoom;
  const QRect frame = control_->rect().adjusted(inset, inset, -inset, -inset);
  QPainter painter(control_);
  const QColor colour = control_->palette().color(QPalette::Highlight);
  const int width = kMarkWidth * zoom;
  painter.fillRect(QRect(frame.topLeft(), QSize(frame.width(), width)), colour);
  // QRect's bottom() is the last row inside, hence the + 1: with bottom 29 and width 2 the strip
  // covers rows 28 and 29.
  painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), colour);
  painter.fillRect(QRect(frame.topLeft(), QSize(width, frame.height())), colour);
  painter.fillRect(QRect(frame.right() - width + 1, frame.top(), width, frame.height()), colour);
}

}  // namespace morvo
