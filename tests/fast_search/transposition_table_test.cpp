// The table of the fast search: what it keeps of a position and ply, how it
// narrows a stored bound, and that a new search forgets the earlier ones.

#include "transposition_table.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

constexpr Bitboard kMover = 0x0000001008000000ULL;
constexpr Bitboard kOpponent = 0x0000000810000000ULL;
constexpr int kUnbounded = TranspositionTable::kUnbounded;

TEST(TranspositionTable, KeepsBoundsPerPositionAndPly) {
  TranspositionTable table(10);
  table.beginSearch();
  EXPECT_EQ(table.find(kMover, kOpponent, 3), nullptr);
  table.store(kMover, kOpponent, 3, 5, kUnbounded, 19);
  const TableEntry* entry = table.find(kMover, kOpponent, 3);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->lower, 5);
  EXPECT_EQ(entry->upper, kUnbounded);
  EXPECT_EQ(entry->bestBit, 19);
  EXPECT_EQ(table.find(kMover, kOpponent, 4), nullptr);  // another ply
  EXPECT_EQ(table.find(kOpponent, kMover, 3), nullptr);  // the other side to move
}

TEST(TranspositionTable, NarrowsAStoredBoundAndKeepsTheBestMove) {
  TranspositionTable table(10);
  table.beginSearch();
  table.store(kMover, kOpponent, 5, 2, 40, 26);
  table.store(kMover, kOpponent, 5, -kUnbounded, 12, -1);
  table.store(kMover, kOpponent, 5, 7, kUnbounded, -1);
  const TableEntry* entry = table.find(kMover, kOpponent, 5);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->lower, 7);
  EXPECT_EQ(entry->upper, 12);
  EXPECT_EQ(entry->bestBit, 26);
}

TEST(TranspositionTable, ANewSearchForgetsTheEntriesOfTheLast) {
  TranspositionTable table(10);
  table.beginSearch();
  table.store(kMover, kOpponent, 2, 1, 1, 34);
  table.beginSearch();
  EXPECT_EQ(table.find(kMover, kOpponent, 2), nullptr);
}

TEST(TranspositionTable, ForgetsAlsoWhenTheSearchCountWrapsAround) {
  TranspositionTable table(10);
  table.beginSearch();
  table.store(kMover, kOpponent, 2, 1, 1, 34);
  for (int search = 0; search <= 0xffff; ++search) table.beginSearch();
  EXPECT_EQ(table.find(kMover, kOpponent, 2), nullptr);
  table.store(kMover, kOpponent, 2, 3, 3, 35);
  ASSERT_NE(table.find(kMover, kOpponent, 2), nullptr);
  EXPECT_EQ(table.find(kMover, kOpponent, 2)->lower, 3);
}

}  // namespace
}  // namespace morvo
