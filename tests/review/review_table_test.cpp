#include "engine/review/review_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_text.h"
#include "engine/review/game_review.h"

namespace morvo::test {
namespace {

std::string cell(const ReviewRow& row, ReviewColumn column) {
  return row.cells[static_cast<std::size_t>(column)];
}

TEST(ReviewTable, ScoresAreSigned) {
  const struct {
    int score;
    const char* text;
  } cases[] = {{4, "+4"}, {-6, "-6"}, {0, "0"}, {64, "+64"}, {-64, "-64"}};
  for (const auto& score : cases) EXPECT_EQ(signedScore(score.score), score.text);
}

// A game whose last turns are passes: a pass row has no move number and
// says pass, the moves are numbered without the passes, and Morvo's rows
// have no move of Morvo's in the player's place.
TEST(ReviewTable, PassesAreRowsWithoutANumber) {
  // A random player's game, which passes six times near the end.
  const GameTextRead read = readGameText(
      "f5d6c7f4c3c4c5e6f7c6g4f6d7e7b6c8g6b8b7g5h5h6h7f3g3d3e2a7b4b5a5a8g7h8g8h4e3a6h3f8e8a3a4d8a2"
      "b3c2d1f1a1g2b2b1d2e1c1f2h1h2g1");
  ASSERT_TRUE(read.game) << read.error;
  const GameReview review = reviewGame(*read.game);
  const std::vector<ReviewRow> rows = reviewRows(review);
  ASSERT_EQ(rows.size(), review.turns.size());
  ASSERT_EQ(rows.size(), 66u);
  int number = 0;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const ReviewedTurn& turn = review.turns[index];
    if (turn.square == 0) {
      EXPECT_EQ(cell(rows[index], ReviewColumn::Move), "");
      EXPECT_EQ(cell(rows[index], ReviewColumn::Played), "pass");
    } else {
      EXPECT_EQ(cell(rows[index], ReviewColumn::Move), std::to_string(++number));
    }
    EXPECT_EQ(cell(rows[index], ReviewColumn::Player), turn.side == CELL_HUMAN ? "You" : "Morvo");
    if (!turn.isPlayerMove()) {
      EXPECT_EQ(cell(rows[index], ReviewColumn::Morvo), "");
      EXPECT_EQ(cell(rows[index], ReviewColumn::Best), "");
    }
  }
}

}  // namespace
}  // namespace morvo::test
