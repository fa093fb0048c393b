#include "window_zoom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <iostream>

namespace morvo {

namespace {

int zoomSetting = 1;

// The height of a menu bar in the application's font and style.
int menuBarHeight() {
  QMenuBar bar;
  bar.addMenu(QStringLiteral("Game"));
  return bar.sizeHint().height();
}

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
  const QSize chrome = frameAllowance() + QSize(0, menuBarHeight());
  const int largest = zoomToFit(layoutSize, chrome, available);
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

}  // namespace morvo
