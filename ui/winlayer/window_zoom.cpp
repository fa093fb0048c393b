#include "window_zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace morvo {

namespace {

int zoomSetting = 1;

}  // namespace

int windowZoom() { return std::max(zoomSetting, 1); }

void setWindowZoom(int zoom) { zoomSetting = zoom; }

void fitWindowZoom(QSize layoutSize) {
  if (zoomSetting != kZoomToFit) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  zoomSetting = screen ? zoomToFit(layoutSize, screen->availableSize()) : 1;
}

int zoomToFit(QSize layoutSize, QSize available) {
  if (layoutSize.isEmpty()) return 1;
  const int byWidth = available.width() * 2 / 3 / layoutSize.width();
  const int byHeight = available.height() * 2 / 3 / layoutSize.height();
  return std::max(1, std::min(byWidth, byHeight));
}

}  // namespace morvo
