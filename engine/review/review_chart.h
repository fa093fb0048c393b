#pragma once

#include <cstddef>
#include <vector>

#include "game_review.h"

namespace morvo {

// The review's line chart: the player's prospects turn by turn. In the part
// the solver reaches, the exact score after every turn; before it, at each
// of the player's moves, the level search's preference for the move it
// would play there (in the search's own units, not discs).
struct ReviewChartPoint {
  std::size_t turn;  // the index of the turn in GameReview::turns
  int value;
  bool exact;
  bool biggestLoss;  // the turn is one of the marked losses
};

std::vector<ReviewChartPoint> reviewChartPoints(const GameReview& review);

}  // namespace morvo
