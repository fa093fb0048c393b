/*
 * Shows a picture scaled by a whole-number zoom and, if built with notify, turns mouse, keyboard
 * and screen reader input into clicked(). A press is remembered in `pressed_` until its release,
 * which decides whether the two make a click. Without notify, mouse and key events are passed on
 * and the control gets no button interface for screen readers.
 */
#include "picture_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace morvo {

namespace {

// The focus frame, in pixels of the dialog's layout: a line this wide, this
// far inside the control's edge, so that it stays clear of the frame that
// neighbouring cells share.
constexpr int kFocusFrameInset = 2;
constexpr int kFocusFrameWidth = 2;

// A clickable picture as a screen reader sees it: a button, focusable, that
// its press action clicks.
class AccessiblePictureButton : public QAccessibleWidget {
 public:
  explicit AccessiblePictureButton(PictureControl* picture)
      : QAccessibleWidget(picture, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
  }
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      // Emitted directly, so the action needs neither a mouse press nor the keyboard focus.
      emit static_cast<PictureControl*>(widget())->clicked();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }
};

QAccessibleInterface* accessiblePicture(const QString& className, QObject* object) {
  // A null result leaves the object to Qt's other factories. The name compared is the
  // meta-object's, with its namespace.
  if (className != QLatin1String(PictureControl::staticMetaObject.className())) return nullptr;
  auto* picture = static_cast<PictureControl*>(object);
  return picture->notifies() ? new AccessiblePictureButton(picture) : nullptr;
}

}  // namespace

PictureControl::PictureControl(QWidget* parent, int zoom, bool notify)
    : QWidget(parent), zoom_(zoom), notify_(notify) {
  // The static is initialised once, with the first picture; the comma expression gives the void
  // call a value to store.
  [[maybe_unused]] static const bool factoryInstalled =
      (QAccessible::installFactory(accessiblePicture), true);
}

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
  // In device-independent pixels: a pixmap 64 pixels wide with a ratio of 2 counts as 32, and zoom
  // 3 draws it 96 wide.
  const QSize logicalSize = picture_.deviceIndependentSize().toSize();
  painter.drawPixmap(QRect(QPoint(0, 0), logicalSize * zoom_), picture_);
  if (hasFocus()) paintFocusFrame(painter);
}

// Fills four strips between `outer` and `inner`; the side strips span only the inner height, so
// none overlap. For a 64 by 64 control at zoom 2, the outer square runs from 4 to 59 and the inner
// from 8 to 55, which puts the bottom strip at 56 to 59.
void PictureControl::paintFocusFrame(QPainter& painter) const {
  const int inset = kFocusFrameInset * zoom_;
  const int width = kFocusFrameWidth * zoom_;
  const QRect outer = rect().adjusted(inset, inset, -inset, -inset);
  const QColor colour = palette().color(QPalette::Highlight);
  const QRect inner = outer.adjusted(width, width, -width, -width);
  painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), width)), colour);
  painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(outer.width(), width)),
                   colour);
  painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QSize(width, inner.height())), colour);
  painter.fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(width, inner.height())),
                   colour);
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
  // Qt sends the release to the widget that was pressed even when the pointer has left it, so the
  // position is checked.
  const bool inside = rect().contains(event->position().toPoint());
  const bool wasPressed = pressed_;
  // Cleared before the signal goes out, so that a handler running its own event loop finds no
  // press pending.
  pressed_ = false;
  if (wasPressed && inside) emit clicked();
}

void PictureControl::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // Enter on the numeric keypad carries KeypadModifier, which must not count as a modifier held
  // down.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!notify_ || !press || !plain) {
    // The base class ignores the key, so that it goes on to the parent: Escape can still reach the
    // dialog.
    QWidget::keyPressEvent(event);
    return;
  }
  emit clicked();
}

void PictureControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void PictureControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace morvo
