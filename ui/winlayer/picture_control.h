#pragma once

#include <QPixmap>
#include <QWidget>

namespace morvo {

// A static control that shows a picture at its own size times the window
// zoom, pixel for pixel: scaled without smoothing, so that one-pixel lines
// stay one sharp line. With `notify` it reports a left-button click that
// is released inside it.
class PictureControl : public QWidget {
  Q_OBJECT

 public:
  PictureControl(QWidget* parent, int zoom, bool notify);

  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }
  void setZoom(int zoom);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  int zoom_;
  bool notify_;
  bool pressed_ = false;
};

}  // namespace morvo
