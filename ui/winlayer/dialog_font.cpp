#include "dialog_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace morvo {

namespace {

constexpr const char* kDesktopFamily = "DejaVu Sans Condensed";
constexpr int kPixelsPerEightPoints = 9;

int scaled(int units, int baseUnit, int unitsPerBase) {
  return static_cast<int>(std::lround(static_cast<double>(units) * baseUnit / unitsPerBase));
}

}  // namespace

QFont dialogFont(int points) {
  QFont font(QString::fromLatin1(kDesktopFamily));
  font.setPixelSize(std::max(1, (points * kPixelsPerEightPoints + 4) / 8));
  return font;
}

QFont menuFont() {
  QFont font = QApplication::font("QMenuBar");
  font.setPixelSize(QFontInfo(font).pixelSize());
  return font;
}

QFont zoomedFont(const QFont& font, int zoom) {
  QFont result = font;
  result.setPixelSize(font.pixelSize() * zoom);
  return result;
}

QSize dialogBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int width = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
  return {width, metrics.height()};
}

QRect unitsToPixels(const DialogUnitRect& rect, QSize baseUnits) {
  return {scaled(rect.x, baseUnits.width(), 4), scaled(rect.y, baseUnits.height(), 8),
          scaled(rect.width, baseUnits.width(), 4), scaled(rect.height, baseUnits.height(), 8)};
}

}  // namespace morvo
