#pragma once

#include <QSize>

namespace morvo {

// Every dialog lays itself out in the pixels of the handheld it was designed
// for. On a desktop each of those pixels is drawn as a square of `zoom` x
// `zoom` device-independent pixels; Qt's own high-DPI scaling comes on top.
inline constexpr int kZoomToFit = 0;

// The zoom in force, 1 until one is chosen or fitted.
int windowZoom();

// A zoom of 1 or more, or kZoomToFit to let fitWindowZoom choose.
void setWindowZoom(int zoom);

// While the zoom is kZoomToFit, chooses the one at which `layoutSize` fits
// the primary screen (see zoomToFit).
void fitWindowZoom(QSize layoutSize);

// The largest zoom (at least 1) at which `layoutSize` takes no more than two
// thirds of the width and of the height of `available`, which leaves room
// for the window frame, the menu bar and the rest of the desktop.
int zoomToFit(QSize layoutSize, QSize available);

}  // namespace morvo
