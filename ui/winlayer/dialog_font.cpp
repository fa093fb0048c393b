/*
 * Builds the fonts of dialogs, menus and message boxes, and measures dialog units with them. The
 * fonts are sized in pixels because zoomedFont multiplies QFont::pixelSize(), which is -1 for a
 * font sized in points. The unit arithmetic itself is left to the layout functions, which take and
 * return plain numbers.
 */
#include "dialog_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include "layout/dialog_units.h"

namespace morvo {

QFont dialogFont(int points) {
  const std::string_view family = layout::kDialogFontFamilies.front();
  QFont font(QString::fromLatin1(family.data(), static_cast<qsizetype>(family.size())));
  font.setPixelSize(layout::dialogFontPixels(points));
  return font;
}

// The application's font for a class of widgets, set in pixels.
QFont applicationFontInPixels(const char* className) {
  QFont font = QApplication::font(className);
  // QFontInfo gives the pixel size the font resolves to, even where the application's font was set
  // in points.
  font.setPixelSize(QFontInfo(font).pixelSize());
  return font;
}

QFont menuFont() { return applicationFontInPixels("QMenuBar"); }

QFont messageBoxFont() { return applicationFontInPixels("QMessageBox"); }

QFont zoomedFont(const QFont& font, int zoom) {
  QFont result = font;
  // A 9-pixel font at zoom 2 becomes 18 pixels.
  result.setPixelSize(font.pixelSize() * zoom);
  return result;
}

QSize dialogBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString letters = QString::fromLatin1(
      layout::kBaseUnitLetters.data(), static_cast<qsizetype>(layout::kBaseUnitLetters.size()));
  const layout::Size units =
      layout::dialogBaseUnits(metrics.horizontalAdvance(letters), metrics.height());
  return {units.width, units.height};
}

QRect unitsToPixels(const DialogUnitRect& rect, QSize baseUnits) {
  const layout::Rect pixels = layout::unitsToPixels(rect, {baseUnits.width(), baseUnits.height()});
  return {pixels.x, pixels.y, pixels.width, pixels.height};
}

}  // namespace morvo
