#pragma once

#include <QSize>
#include <functional>

namespace morvo {

// Every dialog lays itself out in the pixels of the handheld it was designed
// for. On a desktop each of those pixels is drawn as a square of `zoom` x
// `zoom` device-independent pixels; Qt's own high-DPI scaling comes on top.
inline constexpr int kZoomToFit = 0;

// The zoom in force, 1 until one is chosen or fitted.
int windowZoom();

// A zoom of 1 or more, or kZoomToFit to let fitWindowZoom choose.
void setWindowZoom(int zoom);

// What a window takes beyond its client area and menu bar: the title bar and
// borders that the window manager draws. They are not known before the window
// is shown, so this is a generous estimate.
QSize frameAllowance();

// Fits the zoom to the primary screen's available area (zoomToFit), for a
// main window whose client area is `layoutSize` at zoom 1, below a menu bar
// drawn at the zoom and inside its frame. A zoom chosen with setWindowZoom is kept when it
// fits; otherwise the largest that fits is taken and standard error says so.
void fitWindowZoom(QSize layoutSize);

// layout::zoomToFit in Qt's sizes.
int zoomToFit(QSize layoutSize, const std::function<QSize(int zoom)>& chromeAt, QSize available);

}  // namespace morvo
