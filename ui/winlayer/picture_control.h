#pragma once

#include <QPixmap>
#include <QWidget>

namespace morvo {

// A static control that shows a picture at its own size times the window
// zoom, pixel for pixel: scaled without smoothing, so that one-pixel lines
// stay one sharp line. With `notify` it reports a left-button click that
// is released inside it, and, while it has the keyboard focus, Enter or
// Space as a click; a screen reader sees it as a button.
class PictureControl : public QWidget {
  Q_OBJECT

 public:
  PictureControl(QWidget* parent, int zoom, bool notify);

  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }
  void setZoom(int zoom);
  bool notifies() const { return notify_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void paintFocusFrame(QPainter& painter) const;

  QPixmap picture_;
  int zoom_;
  bool notify_;
  bool pressed_ = false;
};

}  // namespace morvo
