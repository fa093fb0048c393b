#include "layout/zoom_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvo::layout {
namespace {

struct FitCase {
  Size available;
  int zoom;
};

// The main dialog under a 19-pixel menu bar, on the page's viewports and
// the desktop's screens.
TEST(ZoomToFit, IsTheLargestWholeZoomThatFits) {
  const Size dialog{225, 263};
  const Size chrome{0, 19};
  // Zoom 6 needs 225 * 6 = 1350 by 263 * 6 + 19 = 1597, so one pixel less either way gives 5. The
  // zoom never drops below 1, even where that doesn't fit.
  const FitCase cases[] = {{{1080, 1900}, 4}, {{1350, 1596}, 5}, {{1280, 781}, 2},
                           {{1349, 1597}, 5}, {{1350, 1597}, 6}, {{224, 600}, 1},
                           {{100, 100}, 1}};
  for (const FitCase& c : cases) {
    EXPECT_EQ(zoomToFit(dialog, chrome, c.available), c.zoom)
        << c.available.width << 'x' << c.available.height;
  }
}

// The page looks its zoom up in the room at each zoom: a viewport of just
// that room fits that zoom, one pixel less on either side the zoom below.
TEST(ZoomToFit, TheRoomAtEachZoomIsWhereThatZoomBeginsToFit) {
  const Size dialog{225, 263};
  const Size chrome{0, 19};
  for (int zoom = 1; zoom <= kLargestPageZoom; ++zoom) {
    const Size room = roomAtZoom(dialog, chrome, zoom);
    EXPECT_EQ(zoomToFit(dialog, chrome, room), zoom);
    EXPECT_EQ(zoomToFit(dialog, chrome, {room.width - 1, room.height}), std::max(1, zoom - 1));
    EXPECT_EQ(zoomToFit(dialog, chrome, {room.width, room.height - 1}), std::max(1, zoom - 1));
  }
}

TEST(ZoomToFit, AnEmptyLayoutIsZoom1) {
  EXPECT_EQ(zoomToFit(Size{0, 10}, Size{0, 0}, Size{100, 100}), 1);
}

TEST(ZoomToFit, TakesChromeThatGrowsWithTheZoom) {
  const auto chromeAt = [](int zoom) { return Size{0, 20 * zoom}; };
  // Zoom 3 needs 3 * 100 + 20 * 3 = 360 pixels down.
  EXPECT_EQ(zoomToFit(Size{100, 100}, chromeAt, Size{300, 360}), 3);
  EXPECT_EQ(zoomToFit(Size{100, 100}, chromeAt, Size{300, 359}), 2);
}

}  // namespace
}  // namespace morvo::layout
