#include "zoom_fit.h"

#include <algorithm>

namespace morvo::layout {

Size roomAtZoom(Size layout, Size chrome, int zoom) {
  return {layout.width * zoom + chrome.width, layout.height * zoom + chrome.height};
}

int zoomToFit(Size layout, Size chrome, Size available) {
  if (layout.width <= 0 || layout.height <= 0) return 1;
  const int byWidth = (available.width - chrome.width) / layout.width;
  const int byHeight = (available.height - chrome.height) / layout.height;
  return std::max(1, std::min(byWidth, byHeight));
}

int zoomToFit(Size layout, const std::function<Size(int zoom)>& chromeAt, Size available) {
  // No zoom above the one that fits with the least chrome fits with more.
  int zoom = zoomToFit(layout, chromeAt(1), available);
  while (zoom > 1 && zoomToFit(layout, chromeAt(zoom), available) < zoom) --zoom;
  return zoom;
}

}  // namespace morvo::layout
