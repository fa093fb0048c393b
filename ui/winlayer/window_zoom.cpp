/*
 * Keeps the process-wide zoom and fits it to the primary screen. A zoom is set first and fitted
 * afterwards, once the QGuiApplication exists; readers then get it from windowZoom.
 */
#include "window_zoom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <iostream>

#include "layout/zoom_fit.h"
#include "zoomed_menu_style.h"

namespace morvo {

namespace {

int zoomSetting = 1;

layout::Size toSize(QSize size) { return {size.width(), size.height()}; }

}  // namespace

// Until it is fitted, kZoomToFit is 0 and reads as 1, so sizes multiplied by the zoom never
// vanish.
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
  // The allowance is fixed but the menu bar's height depends on the zoom, so the chrome is worked
  // out for each zoom tried.
  const auto chromeAt = [](int zoom) { return frameAllowance() + QSize(0, menuBarHeight(zoom)); };
  const int largest = zoomToFit(layoutSize, chromeAt, available);
  if (zoomSetting > largest) {
    std::cerr << QCoreApplication::applicationName().toStdString() << ": scale " << zoomSetting
              << " does not fit the screen (" << available.width() << 'x' << available.height()
              << " available); using scale " << largest << '\n';
  }
  // With a largest of 3, a setting of 5 becomes 3 after the message, kZoomToFit becomes 3
  // silently, and 2 stays.
  if (zoomSetting == kZoomToFit || zoomSetting > largest) zoomSetting = largest;
}

int zoomToFit(QSize layoutSize, const std::function<QSize(int zoom)>& chromeAt, QSize available) {
  const auto chromeSizeAt = [&chromeAt](int zoom) { return toSize(chromeAt(zoom)); };
  return layout::zoomToFit(toSize(layoutSize), chromeSizeAt, toSize(available));
}

}  // namespace morvo
