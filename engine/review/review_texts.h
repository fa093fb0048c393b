#pragma once

namespace morvo {

// The texts of a game's review, exactly as the player sees them: the
// headings of its table, the words in its cells, and the window's texts.
inline constexpr const char* kReviewMoveHeading = "Move";
inline constexpr const char* kReviewPlayerHeading = "Player";
inline constexpr const char* kReviewPlayedHeading = "Played";
inline constexpr const char* kReviewMorvoHeading = "Morvo's move";
inline constexpr const char* kReviewScoreHeading = "Score";
inline constexpr const char* kReviewBestHeading = "Best";
inline constexpr const char* kReviewLostHeading = "Discs lost";
inline constexpr const char* kReviewPlayerYou = "You";
inline constexpr const char* kReviewPlayerMorvo = "Morvo";
inline constexpr const char* kReviewPass = "pass";
inline constexpr const char* kReviewBiggestLoss = "biggest loss";
// The window: its progress while the review is made, and the key to its
// chart.
inline constexpr const char* kReviewProgressFormat = "Reviewing move %d of %d";
inline constexpr const char* kReviewChartExact = "Exact score";
inline constexpr const char* kReviewChartSearch = "Search's preference";

}  // namespace morvo
