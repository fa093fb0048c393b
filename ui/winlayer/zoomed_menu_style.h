#pragma once

#include <QFont>
#include <QMenuBar>

#include "menu_keys_style.h"

namespace morvo {

// The menu style drawn at a window's zoom: the spacing around the texts and
// the check column grow with the zoom as the texts do, so a menu bar and its
// menus keep their proportions beside the zoomed dialog. At zoom 1 it is the
// application's style unchanged.
class ZoomedMenuStyle : public MenuKeysStyle {
  Q_OBJECT

 public:
  explicit ZoomedMenuStyle(int zoom);

  int zoom() const { return zoom_; }
  void setZoom(int zoom) { zoom_ = zoom; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override;

 private:
  int zoom_;
};

// Draws `bar` and its menus in the menu font at `zoom`, in a ZoomedMenuStyle
// that the bar owns. Called again for another zoom.
void zoomMenuBar(QMenuBar* bar, int zoom);

// The height of a menu bar drawn at `zoom`.
int menuBarHeight(int zoom);

}  // namespace morvo
