/*
 * Lists chart points in turn order, taking the exact score where there is one and the search's
 * preference otherwise; a turn with neither gets no point, so turn indices may skip.
 */
#include "review_chart.h"

namespace morvo {

std::vector<ReviewChartPoint> reviewChartPoints(const GameReview& review) {
  std::vector<ReviewChartPoint> points;
  for (std::size_t index = 0; index < review.turns.size(); ++index) {
    const ReviewedTurn& turn = review.turns[index];
    if (turn.scoreAfter) {
      points.push_back({index, *turn.scoreAfter, true, turn.biggestLoss});
    } else if (turn.searchPreference) {
      points.push_back({index, *turn.searchPreference, false, turn.biggestLoss});
    }
  }
  return points;
}

}  // namespace morvo
