/*
 * Checks the main dialog's size against the rectangles laid out in it, so a control moved or
 * enlarged past the edge fails here.
 */
#include "layout/main_dialog_extent.h"

#include <gtest/gtest.h>

namespace morvo::layout {
namespace {

TEST(MainDialogExtent, HoldsTheBoardAndTheControlsBelowIt) {
  EXPECT_EQ(mainDialogExtent(), (Size{225, 263}));
  EXPECT_EQ(kBoardSide, cellRect(8, 8).x + cellRect(8, 8).width);
  EXPECT_EQ(kBoardSide, cellRect(8, 8).y + cellRect(8, 8).height);
}

TEST(MainDialogExtent, EveryControlLiesInsideIt) {
  const Size extent = mainDialogExtent();
  // The two corner cells between them reach the board's far edge both across and down.
  for (const Rect& rect : {kComputerScoreRect, kHumanScoreRect, kResultRect, kLevelRect, kPassRect,
                           cellRect(1, 8), cellRect(8, 1)}) {
    EXPECT_LE(rect.x + rect.width, extent.width);
    EXPECT_LE(rect.y + rect.height, extent.height);
  }
}

}  // namespace
}  // namespace morvo::layout
