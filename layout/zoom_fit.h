#pragma once

#include <functional>

#include "layout/rect.h"

namespace morvo::layout {

// The room that `layout` zoomed by `zoom` takes with `chrome` (not zoomed)
// around it.
Size roomAtZoom(Size layout, Size chrome, int zoom);

// The largest whole zoom (at least 1) whose room fits in `available`.
int zoomToFit(Size layout, Size chrome, Size available);

// How far the page's table of the room at each zoom goes: beyond the zoom
// that any screen's viewport holds.
inline constexpr int kLargestPageZoom = 32;

// The same with chrome that depends on the zoom, such as a menu bar drawn
// at it, and does not shrink as the zoom grows.
int zoomToFit(Size layout, const std::function<Size(int zoom)>& chromeAt, Size available);

}  // namespace morvo::layout
