#pragma once

#include <QRect>
#include <QSize>

#include "res/main_layout.h"

namespace morvo::layout {

inline QRect toQRect(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

inline const QRect kComputerScore = toQRect(kComputerScoreRect);
inline const QRect kHumanScore = toQRect(kHumanScoreRect);
inline const QRect kResult = toQRect(kResultRect);
inline const QRect kLevel = toQRect(kLevelRect);
inline const QRect kPass = toQRect(kPassRect);

inline QRect cell(int row, int col) { return toQRect(cellRect(row, col)); }

// The rectangle from the top left corner that holds every control.
inline QSize extent() {
  const QRect all =
      cell(1, 1) | cell(8, 8) | kComputerScore | kHumanScore | kResult | kLevel | kPass;
  return {all.right() + 1, all.bottom() + 1};
}

}  // namespace morvo::layout
