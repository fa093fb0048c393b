// What a fail-hard result says of a node's value, and the endgame cache that
// keeps it: per position and ply, narrowed by each search of the node, and
// forgotten by the next search.

#include "endgame_cache.h"

#include <gtest/gtest.h>

#include "transposition_table.h"

namespace morvo {
namespace {

constexpr Bitboard kMover = 0x0000001008000000ULL;
constexpr Bitboard kOpponent = 0x0000000810000000ULL;
constexpr int kUnbounded = TranspositionTable::kUnbounded;

struct ResultCase {
  int best, lower, upper;
  ValueBounds bounds;
};

TEST(ValueBounds, AResultWithinItsWindowBoundsTheValue) {
  const ResultCase cases[] = {
      {9, 3, 9, {9, kUnbounded}},     // reached upper: at least upper
      {12, 3, 9, {9, kUnbounded}},    // beyond it counts the same
      {3, 3, 9, {-kUnbounded, 3}},    // no higher than lower: at most lower
      {5, 3, 9, {5, 5}},              // in between: exact
      {-4, -5, -4, {-4, kUnbounded}}  // a null window's two outcomes
  };
  for (const ResultCase& c : cases) {
    const ValueBounds bounds = boundsOfResult(c.best, c.lower, c.upper);
    EXPECT_EQ(bounds.lower, c.bounds.lower)
        << c.best << " in (" << c.lower << ", " << c.upper << ")";
    EXPECT_EQ(bounds.upper, c.bounds.upper)
        << c.best << " in (" << c.lower << ", " << c.upper << ")";
  }
}

TEST(ValueBounds, KnownBoundsSettleAWindowOnlyWhenTheyDecideIt) {
  EXPECT_EQ(settledWithin({9, kUnbounded}, 3, 9), 9);
  EXPECT_EQ(settledWithin({-kUnbounded, 3}, 3, 9), 3);
  EXPECT_EQ(settledWithin({5, 5}, 3, 9), 5);
  EXPECT_EQ(settledWithin({4, 7}, 3, 9), std::nullopt);
  EXPECT_EQ(settledWithin({9, kUnbounded}, 3, 10), std::nullopt);
}

TEST(EndgameCache, KeepsBoundsPerPositionAndPlyAndNarrowsThem) {
  EndgameCaches caches;
  EndgameCache& cache = caches.forThread(0);
  EXPECT_FALSE(cache.find(kMover, kOpponent, 12));
  cache.store(kMover, kOpponent, 12, {2, kUnbounded});
  cache.store(kMover, kOpponent, 12, {-kUnbounded, 6});
  const std::optional<ValueBounds> known = cache.find(kMover, kOpponent, 12);
  ASSERT_TRUE(known);
  EXPECT_EQ(known->lower, 2);
  EXPECT_EQ(known->upper, 6);
  EXPECT_FALSE(cache.find(kMover, kOpponent, 13));  // another ply
  EXPECT_FALSE(cache.find(kOpponent, kMover, 12));  // the other side to move
}

TEST(EndgameCache, ANewSearchForgetsTheEntriesOfTheLastAlsoWhenTheCountWraps) {
  EndgameCaches caches;
  EndgameCache& cache = caches.forThread(0);
  cache.store(kMover, kOpponent, 12, {4, 4});
  cache.beginSearch();
  EXPECT_FALSE(cache.find(kMover, kOpponent, 12));
  cache.store(kMover, kOpponent, 12, {4, 4});
  for (int search = 0; search <= 0xffff; ++search) cache.beginSearch();
  EXPECT_FALSE(cache.find(kMover, kOpponent, 12));
}

}  // namespace
}  // namespace morvo
