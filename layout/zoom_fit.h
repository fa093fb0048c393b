#pragma once

#include <functional>

#include "layout/rect.h"

namespace morvo::layout {

// The largest whole zoom (at least 1) at which `layout` zoomed, with
// `chrome` (not zoomed) around it, fits in `available`.
int zoomToFit(Size layout, Size chrome, Size available);

// The same with chrome that depends on the zoom, such as a menu bar drawn
// at it, and does not shrink as the zoom grows.
int zoomToFit(Size layout, const std::function<Size(int zoom)>& chromeAt, Size available);

}  // namespace morvo::layout
