#include "window_zoom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <iostream>

#include "zoomed_menu_style.h"

namespace morvo {

namespace {

int zoomSetting = 1;

}  // namespace

int windowZoom() { return std::max(zoomSetting, 1); }

void setWindowZoom(int zoom) { zoomSetting = zoom; }

QSize frameAllowance() { return {16, 48}; }

void fitWindowZoom(QSize layoutSize) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    zoomSetting = windowZoom();
    return;
  }
  const QSize available = screen->availableSize();
  const auto chromeAt = [](int zoom) { return frameAllowance() + QSize(0, menuBarHeight(zoom)); };
  const int largest = zoomToFit(layoutSize, chromeAt, available);
  if (zoomSetting > largest) {
    std::cerr << QCoreApplication::applicationName().toStdString() << ": scale " << zoomSetting
              << " does not fit the screen (" << available.width() << 'x' << available.height()
              << " available); using scale " << largest << '\n';
  }
  if (zoomSetting == kZoomToFit || zoomSetting > largest) zoomSetting = largest;
}

int zoomToFit(QSize layoutSize, QSize chrome, QSize available) {
  if (layoutSize.isEmpty()) return 1;
  const QSize room = available - chrome;
  const int byWidth = room.width() / layoutSize.width();
  const int byHeight = room.height() / layoutSize.height();
  return std::max(1, std::min(byWidth, byHeight));
}

int zoomToFit(QSize layoutSize, const std::function<QSize(int zoom)>& chromeAt, QSize available) {
  // No zoom above the one that fits with the least chrome fits with more.
  int zoom = zoomToFit(layoutSize, chromeAt(1), available);
  while (zoom > 1 && zoomToFit(layoutSize, chromeAt(zoom), available) < zoom) --zoom;
  return zoom;
}

}  // namespace morvo
