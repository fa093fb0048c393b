#pragma once

#include "layout/main_layout.h"
#include "layout/rect.h"

namespace morvo::layout {

// The board's side: seven pitches and the last cell whole.
inline constexpr int kBoardSide = kCellPitch * 7 + kCellSize;

// The main dialog's client area at zoom 1: from the top left corner, the
// rectangle that holds every control.
Size mainDialogExtent();

}  // namespace morvo::layout
