/*
 * Converts the main dialog's computed layout rectangles and its overall size into Qt's types,
 * field by field and without scaling.
 */
#pragma once

#include <QRect>
#include <QSize>

#include "layout/main_dialog_extent.h"
#include "layout/main_layout.h"

namespace morvo::layout {

inline QRect toQRect(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

inline const QRect kComputerScore = toQRect(kComputerScoreRect);
inline const QRect kHumanScore = toQRect(kHumanScoreRect);
inline const QRect kResult = toQRect(kResultRect);
inline const QRect kLevel = toQRect(kLevelRect);
inline const QRect kPass = toQRect(kPassRect);

// Row and column go to cellRect unchanged, so its numbering and range apply here too.
inline QRect cell(int row, int col) { return toQRect(cellRect(row, col)); }

inline QSize extent() {
  const Size size = mainDialogExtent();
  return {size.width, size.height};
}

}  // namespace morvo::layout
