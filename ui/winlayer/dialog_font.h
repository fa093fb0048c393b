#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include "dialog_template.h"

namespace morvo {

// The desktop font that stands in for every template font at zoom 1. The
// handheld's 8-point fonts become 9 pixels (layout::dialogFontPixels) of
// DejaVu Sans Condensed: the narrowest legible size in which every label
// text of the game fits its rectangle.
QFont dialogFont(int points);

// The font of menu bars and their menus at zoom 1: the application's own
// menu font, so that a window at zoom 1 looks as every other program's, set
// in pixels so that it grows with the zoom as the dialogs' fonts do.
QFont menuFont();

// The font of message boxes at zoom 1, the application's own, likewise set in
// pixels to grow with the zoom.
QFont messageBoxFont();

// The same font for a dialog drawn at `zoom`.
QFont zoomedFont(const QFont& font, int zoom);

// Dialog base units of a font (layout::dialogBaseUnits), measured by Qt.
QSize dialogBaseUnits(const QFont& font);

// layout::unitsToPixels in Qt's rectangles.
QRect unitsToPixels(const DialogUnitRect& rect, QSize baseUnits);

}  // namespace morvo
