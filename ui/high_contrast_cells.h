#pragma once

#include <QPixmap>

#include "engine/board_snapshot.h"

namespace morvo {

// The cell pictures of the high-contrast look (layout/high_contrast_look.h),
// of the same size as the cell bitmaps.
QPixmap highContrastCell(CellShown cell);

}  // namespace morvo
