// The generations that both the shared table and the endgame caches stamp
// their entries with: an entry holds a node only for its own position, ply
// and search, a new search makes every entry stale, and the count never
// comes round to an old search's without the entries being cleared.

#include "table_generation.h"

#include <gtest/gtest.h>

#include <array>

namespace morvo {
namespace {

constexpr Bitboard kMover = 0x0000001008000000ULL;
constexpr Bitboard kOpponent = 0x0000000810000000ULL;

struct Stored {
  Bitboard mover;
  Bitboard opponent;
  int ply;
  int generation;
};

TEST(TableGeneration, AnEntryHoldsOnlyItsOwnNodeOfThisSearch) {
  const TableGeneration generation;
  const Stored stored{kMover, kOpponent, 7, generation.current()};
  EXPECT_TRUE(generation.holds(stored, kMover, kOpponent, 7));
  EXPECT_FALSE(generation.holds(stored, kMover, kOpponent, 8));  // another ply
  EXPECT_FALSE(generation.holds(stored, kOpponent, kMover, 7));  // the other side to move
  EXPECT_FALSE(generation.holds(stored, kMover, kOpponent | 1, 7));
  EXPECT_FALSE(generation.holds(Stored{kMover, kOpponent, 7, 0}, kMover, kOpponent, 7));
}

TEST(TableGeneration, ZeroBytesHoldNoNode) {
  const TableGeneration generation;
  EXPECT_FALSE(generation.holds(Stored{}, 0, 0, 0));
}

TEST(TableGeneration, ANewSearchMakesEveryEntryStale) {
  TableGeneration generation;
  std::array<Stored, 4> entries{};
  const Stored stored{kMover, kOpponent, 3, generation.current()};
  generation.beginSearch(entries.data(), sizeof(entries));
  EXPECT_FALSE(generation.holds(stored, kMover, kOpponent, 3));
}

TEST(TableGeneration, WhenTheCountWrapsRoundTheEntriesAreClearedAndZeroStaysUnused) {
  TableGeneration generation;
  std::array<Stored, 4> entries{};
  entries.fill({kMover, kOpponent, 3, generation.current()});
  for (int search = 0; search < 0xffff; ++search) {
    generation.beginSearch(entries.data(), sizeof(entries));
    ASSERT_NE(generation.current(), 0);
  }
  EXPECT_EQ(generation.current(), 1);
  for (const Stored& entry : entries) {
    EXPECT_EQ(entry.mover, 0u);
    EXPECT_EQ(entry.generation, 0);
    EXPECT_FALSE(generation.holds(entry, kMover, kOpponent, 3));
  }
}

}  // namespace
}  // namespace morvo
