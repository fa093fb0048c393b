#pragma once

#include "indexed_image.h"

namespace morvo::resgen {

// The four 29 x 29 cell pictures. Each has a one-pixel grey frame along its
// whole edge; the board overlaps neighbouring cells by one pixel so that the
// frames of neighbours make single grid lines.
inline constexpr int kCellSize = 29;

IndexedImage darkCell();   // the human's disc
IndexedImage lightCell();  // the computer's disc
IndexedImage emptyCell();
IndexedImage hintCell();  // an empty square on which the human may move

}  // namespace morvo::resgen
