#pragma once

#include <QPixmap>

#include "engine/board_snapshot.h"

namespace morvo {

// The cell pictures of the high-contrast look, of the same size as the
// cell bitmaps: a mid-grey cell framed in black, on which the dark disc
// (black, outlined in white) and the light disc (white, outlined in black)
// each stand out at more than 4.5:1, and a large white dot, outlined too.
QPixmap highContrastCell(CellShown cell);

}  // namespace morvo
