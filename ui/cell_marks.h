#pragma once

#include <QPixmap>

#include "engine/reply_marks.h"

namespace morvo {

// `picture` with `mark` drawn over it at `strength` (0 to 1, 0 draws none),
// in the shape of layout/reply_motion.h: a frame round the placed disc and
// corner brackets round a turned one, each a dark line beside a light one
// so that it shows on the board, on either disc and in grey.
QPixmap markedPicture(const QPixmap& picture, CellMark mark, double strength);

}  // namespace morvo
