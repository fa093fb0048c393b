/*
 * Formats a review as text, one row a turn, with headings to match. reviewRows walks the turns and
 * keeps the move number, while rowOf fills a row's cells by column and leaves empty those for
 * which the turn has no value. Fixed wording passes through translated, so the texts follow the
 * catalogue in use when they are built.
 */
#include "review_table.h"

#include "engine/constants.h"
#include "engine/position_text.h"
#include "engine/text_catalogue.h"
#include "review_texts.h"

namespace morvo {

namespace {

std::string squareText(int square) {
  return square == 0 ? std::string(translated(kReviewPass)) : squareName(square);
}

std::string lostText(const ReviewedTurn& turn) {
  const std::optional<int> lost = turn.discsLost();
  // An unknown loss gives an empty cell, whereas a known loss of zero is written as "0".
  if (!lost) return {};
  std::string text = std::to_string(*lost);
  if (turn.biggestLoss) text += " (" + std::string(translated(kReviewBiggestLoss)) + ")";
  return text;
}

ReviewRow rowOf(const ReviewedTurn& turn, int moveNumber) {
  ReviewRow row{};
  // The enumerator's value is the cell index, so the order of ReviewColumn decides where each text
  // lands.
  auto cell = [&row](ReviewColumn column) -> std::string& {
    return row.cells[static_cast<std::size_t>(column)];
  };
  if (turn.square != 0) cell(ReviewColumn::Move) = std::to_string(moveNumber);
  cell(ReviewColumn::Player) =
      translated(turn.side == CELL_HUMAN ? kReviewPlayerYou : kReviewPlayerMorvo);
  cell(ReviewColumn::Played) = squareText(turn.square);
  if (turn.isPlayerMove()) cell(ReviewColumn::Morvo) = squareName(turn.morvoSquare);
  if (turn.scoreAfter) cell(ReviewColumn::Score) = signedScore(*turn.scoreAfter);
  // The reviewer sets bestSquare together with bestScore, so testing the score covers both.
  if (turn.bestScore) {
    cell(ReviewColumn::Best) = squareText(*turn.bestSquare) + ' ' + signedScore(*turn.bestScore);
  }
  cell(ReviewColumn::Lost) = lostText(turn);
  row.biggestLoss = turn.biggestLoss;
  return row;
}

}  // namespace

std::array<std::string, kReviewColumnCount> reviewHeadings() {
  std::array<std::string, kReviewColumnCount> headings;
  // Must stay in the order of ReviewColumn, or headings would stand over the wrong cells.
  const char* const english[kReviewColumnCount] = {
      kReviewMoveHeading,  kReviewPlayerHeading, kReviewPlayedHeading, kReviewMorvoHeading,
      kReviewScoreHeading, kReviewBestHeading,   kReviewLostHeading};
  for (std::size_t column = 0; column < kReviewColumnCount; ++column) {
    headings[column] = translated(english[column]);
  }
  return headings;
}

std::vector<ReviewRow> reviewRows(const GameReview& review) {
  std::vector<ReviewRow> rows;
  int moveNumber = 0;
  for (const ReviewedTurn& turn : review.turns) {
    // Passes take no number: move, pass, move is numbered 1, blank, 2.
    if (turn.square != 0) ++moveNumber;
    rows.push_back(rowOf(turn, moveNumber));
  }
  return rows;
}

std::string signedScore(int score) {
  std::string text = std::to_string(score);
  if (score > 0) text.insert(text.begin(), '+');
  return text;
}

}  // namespace morvo
