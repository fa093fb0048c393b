#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

#include "engine/review/review_chart.h"

namespace morvo {

// The review's line chart: the exact scores of the solved part on a scale
// of -64 to +64 discs, the search's preference before it as a dashed line
// scaled to its own largest value, the biggest losses marked with a ring.
// Drawn at the zoom of the client it is placed in.
class ReviewChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewChartView(QWidget* parent);

  void setPoints(std::vector<ReviewChartPoint> points, std::size_t turnCount);
  const std::vector<ReviewChartPoint>& points() const { return points_; }
  // Where the point is drawn, in the widget's pixels.
  QPointF placeOf(const ReviewChartPoint& point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int zoom() const;
  QRectF plotArea() const;
  void drawScale(class QPainter& painter) const;
  void drawLine(QPainter& painter, bool exact) const;
  void drawKey(QPainter& painter) const;

  std::vector<ReviewChartPoint> points_;
  std::size_t turnCount_ = 0;
  int largestPreference_ = 1;
};

}  // namespace morvo
