#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace morvo {

// The client area of a dialog, which holds its controls. Each control is
// placed on a rectangle in the dialog's own pixels and drawn at the zoom,
// every pixel a square of zoom x zoom, in the dialog's font at the zoom. A
// new zoom places every control again and sizes the client to match.
class ZoomedClient : public QWidget {
  Q_OBJECT

 public:
  // `font` is the dialog's font at zoom 1.
  ZoomedClient(QWidget* parent, const QFont& font, int zoom);

  int zoom() const { return zoom_; }
  void setZoom(int zoom);
  const QFont& baseFont() const { return font_; }

  // Places `control`, a child of the client, on `rect` in the dialog's pixels.
  void place(QWidget* control, const QRect& rect);
  // Sizes the client, in the dialog's pixels, to the smallest rectangle from
  // the top left corner that holds `size` and every control.
  void fitToControls(QSize size);
  QSize layoutSize() const { return layoutSize_; }

 private:
  QRect zoomed(const QRect& rect) const;

  QFont font_;
  int zoom_;
  QSize layoutSize_;
  QHash<const QWidget*, QRect> rects_;
};

}  // namespace morvo
