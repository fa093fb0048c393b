#pragma once

#include <array>
#include <string>
#include <vector>

#include "game_review.h"

namespace morvo {

// The review as a table of texts, which every front end shows: one row a
// turn, its cells under the headings below, translated by the installed
// catalogue (English in morvo-cli). Scores are signed ("+4", "-6", "0");
// an empty cell has nothing to say.
enum class ReviewColumn { Move, Player, Played, Morvo, Score, Best, Lost };
inline constexpr std::size_t kReviewColumnCount = 7;

std::array<std::string, kReviewColumnCount> reviewHeadings();

struct ReviewRow {
  std::array<std::string, kReviewColumnCount> cells;
  bool biggestLoss;
};

std::vector<ReviewRow> reviewRows(const GameReview& review);

// A score as the table writes it: "+4", "-6", "0".
std::string signedScore(int score);

}  // namespace morvo
