/*
 * Paints a reviewed game as two curves in one plot, with a key above it and scale labels at its
 * left. setPoints stores the points and the largest inexact value, then asks for a repaint;
 * paintEvent draws from that stored state. Curves and rings get their positions from placeOf, so
 * they agree with each other, and margins and pen widths are multiplied by the zoom of the parent
 * client.
 */
#include "review_chart_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

#include "engine/review/review_texts.h"
#include "engine/text_catalogue.h"
#include "winlayer/zoomed_client.h"

namespace morvo {

namespace {

constexpr int kMostDiscs = 64;
const QColor kExactColour(0x1f, 0x4e, 0x9c);
const QColor kSearchColour(0x70, 0x70, 0x70);
const QColor kLossColour(0xc0, 0x20, 0x20);

QString text(const char* english) { return QString::fromUtf8(translated(english).data()); }

}  // namespace

ReviewChartView::ReviewChartView(QWidget* parent) : QWidget(parent) {
  setAccessibleName(text(kReviewChartExact) + QStringLiteral(", ") + text(kReviewChartSearch));
}

void ReviewChartView::setPoints(std::vector<ReviewChartPoint> points, std::size_t turnCount) {
  points_ = std::move(points);
  turnCount_ = turnCount;
  // Starting at 1 keeps placeOf from dividing by zero when there are no inexact points or all of
  // them are 0.
  largestPreference_ = 1;
  for (const ReviewChartPoint& point : points_) {
    if (!point.exact) largestPreference_ = std::max(largestPreference_, std::abs(point.value));
  }
  update();
}

int ReviewChartView::zoom() const {
  const auto* client = qobject_cast<const ZoomedClient*>(parentWidget());
  return client ? client->zoom() : 1;
}

QRectF ReviewChartView::plotArea() const {
  const int z = zoom();
  return QRectF(rect()).adjusted(22 * z, 14 * z, -6 * z, -4 * z);
}

QPointF ReviewChartView::placeOf(const ReviewChartPoint& point) const {
  const QRectF area = plotArea();
  // The first turn lies on the left edge and the last on the right. With one turn the divisor
  // would be 0, and with none it would wrap round, so the point stays at the left. Turn 30 of 61
  // gives 30 / 60 = 0.5, the middle.
  const double across =
      turnCount_ > 1 ? static_cast<double>(point.turn) / static_cast<double>(turnCount_ - 1) : 0;
  const double scale = point.exact ? kMostDiscs : largestPreference_;
  // An exact value of 32 gives 0.5 and lands a quarter of the plot's height above the centre line,
  // since y grows downwards.
  const double up = std::clamp(point.value / scale, -1.0, 1.0);
  return {area.left() + across * area.width(), area.center().y() - up * area.height() / 2};
}

void ReviewChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  drawScale(painter);
  // The dashed curve goes first so that the exact one covers it where they meet; the rings come
  // after both.
  drawLine(painter, false);
  drawLine(painter, true);
  const int z = zoom();
  painter.setPen(QPen(kLossColour, 1.5 * z));
  painter.setBrush(Qt::NoBrush);
  for (const ReviewChartPoint& point : points_) {
    if (point.biggestLoss) painter.drawEllipse(placeOf(point), 3.5 * z, 3.5 * z);
  }
  drawKey(painter);
}

void ReviewChartView::drawScale(QPainter& painter) const {
  const QRectF area = plotArea();
  const int z = zoom();
  painter.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), z));
  painter.drawRect(area);
  painter.drawLine(QPointF(area.left(), area.center().y()),
                   QPointF(area.right(), area.center().y()));
  painter.setPen(Qt::black);
  // A rectangle of no height, which label stretches to 16 zoomed pixels centred on y.
  const QRectF labels(0, 0, area.left() - 3 * z, 0);
  const auto label = [&](double y, const QString& value) {
    painter.drawText(labels.adjusted(0, y - 8 * z, 0, y + 8 * z), Qt::AlignRight | Qt::AlignVCenter,
                     value);
  };
  label(area.top(), QStringLiteral("+64"));
  label(area.center().y(), QStringLiteral("0"));
  label(area.bottom(), QStringLiteral("-64"));
}

void ReviewChartView::drawLine(QPainter& painter, bool exact) const {
  QPainterPath path;
  for (const ReviewChartPoint& point : points_) {
    // Points of the other kind are skipped, not treated as breaks, so the line joins its
    // neighbours straight across them.
    if (point.exact != exact) continue;
    if (path.elementCount() == 0)
      path.moveTo(placeOf(point));
    else
      path.lineTo(placeOf(point));
  }
  const int z = zoom();
  QPen pen(exact ? kExactColour : kSearchColour, (exact ? 2 : 1.5) * z);
  if (!exact) pen.setStyle(Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

void ReviewChartView::drawKey(QPainter& painter) const {
  const int z = zoom();
  const QRectF area = plotArea();
  const QFontMetricsF metrics(painter.font());
  double x = area.left();
  const double y = area.top() - 7 * z;
  for (const bool exact : {true, false}) {
    QPen pen(exact ? kExactColour : kSearchColour, (exact ? 2 : 1.5) * z);
    if (!exact) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, y), QPointF(x + 12 * z, y));
    const QString name = text(exact ? kReviewChartExact : kReviewChartSearch);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x + 15 * z, y + metrics.ascent() / 2 - z), name);
    x += 15 * z + metrics.horizontalAdvance(name) + 10 * z;
  }
}

}  // namespace morvo
