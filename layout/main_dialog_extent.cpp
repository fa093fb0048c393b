/*
 * Grows a size over the controls' far edges. The last cell sets the width, 225, and the Pass
 * rectangle the height, 263.
 */
#include "main_dialog_extent.h"

#include <algorithm>

namespace morvo::layout {

Size mainDialogExtent() {
  Size extent{0, 0};
  for (const Rect& rect : {cellRect(1, 1), cellRect(8, 8), kComputerScoreRect, kHumanScoreRect,
                           kResultRect, kLevelRect, kPassRect}) {
    extent.width = std::max(extent.width, rect.x + rect.width);
    extent.height = std::max(extent.height, rect.y + rect.height);
  }
  return extent;
}

}  // namespace morvo::layout
