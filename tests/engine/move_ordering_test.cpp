/*
 * Checks how the moves of a position are scored and put in order. The two scoring functions fill a
 * list with the legal moves of one side, and the partition and the sort then rearrange it. Entries
 * count from 1 in all of them, with slot 0 unused. The order among equal scores is tested as
 * strictly as the rest, since it decides which of two equal moves is looked at first.
 */
#include "engine/move_ordering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/position_text.h"
#include "tests/support/board_fixtures.h"

namespace morvo {
namespace {

// The count is raised before the entry is stored, so the first goes to slot 1 and the count ends
// on the last.
OrderList listOf(const std::vector<OrderEntry>& entries) {
  OrderList list{};
  for (const OrderEntry& e : entries) list.entries[++list.count] = e;
  return list;
}

std::vector<int> squaresOf(const OrderList& list) {
  std::vector<int> squares;
  for (int k = 1; k <= list.count; ++k) squares.push_back(list.entries[k].square);
  return squares;
}

TEST(SortOrderList, SortsHighestFirstAndKeepsTiesInOrder) {
  OrderList list = listOf({{1, 3}, {2, 7}, {3, 3}, {4, -2}, {5, 7}});
  sortOrderList(list);
  // Squares 2 and 5 share score 7, and 1 and 3 share score 3; each pair comes out as it went in.
  EXPECT_EQ(squaresOf(list), (std::vector<int>{2, 5, 1, 3, 4}));
}

TEST(PartitionOrderList, ExchangesEqualScoresBeforeTheSort) {
  constexpr int a = 1, b = 2, c = 3, d = 4;
  OrderList list = listOf({{a, 5}, {b, 9}, {c, 5}, {d, 7}});
  partitionOrderList(list);
  sortOrderList(list);
  // The partition puts c before a although both score 5, and the sort keeps that. Without the
  // partition a stays first, so leaving the step out would change the order of play.
  EXPECT_EQ(squaresOf(list), (std::vector<int>{b, d, c, a}));
  OrderList sortedOnly = listOf({{a, 5}, {b, 9}, {c, 5}, {d, 7}});
  sortOrderList(sortedOnly);
  EXPECT_EQ(squaresOf(sortedOnly), (std::vector<int>{b, d, a, c}));
}

TEST(PartitionOrderList, KeepsEveryEntryOfLongLists) {
  for (int count = 0; count <= kMaxCandidates; ++count) {
    std::vector<OrderEntry> entries;
    // The squares are all different while the scores lie between -5 and 5 and repeat in longer
    // lists, so ties occur and a lost or doubled entry still shows.
    for (int k = 0; k < count; ++k) entries.push_back({k + 12, (k * 37) % 11 - 5});
    OrderList list = listOf(entries);
    partitionOrderList(list);
    sortOrderList(list);
    std::vector<int> squares = squaresOf(list);
    std::sort(squares.begin(), squares.end());
    // Stops here on a wrong length, before the loop below indexes by count.
    ASSERT_EQ(static_cast<int>(squares.size()), count);
    for (int k = 0; k < count; ++k) EXPECT_EQ(squares[k], k + 12);
    for (int k = 1; k < list.count; ++k) {
      EXPECT_GE(list.entries[k].score, list.entries[k + 1].score);
    }
  }
}

TEST(OrderByTwoPly, AMoveWithoutAReplyKeepsItsOwnScore) {
  // The computer's only move, a1, takes the human's last disc.
  GameRecord rec = test::searchRecord(
      "-XO-----"
      "--------"
      "--------"
      "--------"
      "--------"
      "--------"
      "-------O"
      "------OO",
      Level::Amateur);
  const std::string before = boardText(rec);
  OrderList list{};
  orderByTwoPly(rec, CELL_COMPUTER, list);
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(list.entries[1].square, test::square("a1"));
  // weight 30; the human's evaluation: 16 light discs beside empty squares,
  // less 30 for each of b1, g8 and h7 beside an occupied corner; one disc turned.
  EXPECT_EQ(list.entries[1].score, 30 - (16 - 90) - 1);
  EXPECT_EQ(boardText(rec), before);
}

TEST(OrderByOnePly, SubtractsTurnedDiscsOnlyBeforeMove20) {
  GameRecord rec = test::searchRecord(test::kStartBoard, Level::Amateur);
  OrderList early{};
  orderByOnePly(rec, CELL_COMPUTER, early);
  rec.moveNumber = 20;
  OrderList later{};
  orderByOnePly(rec, CELL_COMPUTER, later);
  ASSERT_EQ(early.count, 4);
  ASSERT_EQ(later.count, 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(early.entries[k].square, later.entries[k].square);
    // Each opening move turns one disc, so the scores at move 0 are one lower than at move 20, the
    // first without the deduction.
    EXPECT_EQ(early.entries[k].score, later.entries[k].score - 1);
  }
}

TEST(Orderings, GiveAnEmptyListWhenTheMoverCannotMove) {
  GameRecord rec = test::searchRecord(
      "OOOOOOOO"
      "OOOOOOOO"
      "OOOOOOOO"
      "OOOOOOOO"
      "OOOOOOOO"
      "OOOOOOOO"
      "OOOOOOO-"
      "OOOOOO-X",
      Level::Amateur);
  // Only h7 and g8 are empty. From both, the runs of light discs end at the border, so the human's
  // disc on h8 closes none.
  OrderList list{};
  orderByTwoPly(rec, CELL_HUMAN, list);
  EXPECT_EQ(list.count, 0);
  orderByOnePly(rec, CELL_HUMAN, list);
  EXPECT_EQ(list.count, 0);
}

}  // namespace
}  // namespace morvo
