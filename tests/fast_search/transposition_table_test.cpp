// The table of the fast search: what it keeps of a position and ply, how it
// narrows a stored bound, and that a new search forgets the earlier ones.

#include "transposition_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace morvo {
namespace {

constexpr Bitboard kMover = 0x0000001008000000ULL;
constexpr Bitboard kOpponent = 0x0000000810000000ULL;
constexpr int kUnbounded = TranspositionTable::kUnbounded;

TEST(TranspositionTable, KeepsBoundsPerPositionAndPly) {
  TranspositionTable table(10);
  table.beginSearch();
  EXPECT_FALSE(table.find(kMover, kOpponent, 3));
  table.store(kMover, kOpponent, 3, 5, kUnbounded, 19);
  const std::optional<TableBounds> entry = table.find(kMover, kOpponent, 3);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->lower, 5);
  EXPECT_EQ(entry->upper, kUnbounded);
  EXPECT_EQ(entry->bestBit, 19);
  EXPECT_FALSE(table.find(kMover, kOpponent, 4));  // another ply
  EXPECT_FALSE(table.find(kOpponent, kMover, 3));  // the other side to move
}

TEST(TranspositionTable, NarrowsAStoredBoundAndKeepsTheBestMove) {
  TranspositionTable table(10);
  table.beginSearch();
  table.store(kMover, kOpponent, 5, 2, 40, 26);
  table.store(kMover, kOpponent, 5, -kUnbounded, 12, -1);
  table.store(kMover, kOpponent, 5, 7, kUnbounded, -1);
  const std::optional<TableBounds> entry = table.find(kMover, kOpponent, 5);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->lower, 7);
  EXPECT_EQ(entry->upper, 12);
  EXPECT_EQ(entry->bestBit, 26);
}

TEST(TranspositionTable, ANewSearchForgetsTheEntriesOfTheLast) {
  TranspositionTable table(10);
  table.beginSearch();
  table.store(kMover, kOpponent, 2, 1, 1, 34);
  table.beginSearch();
  EXPECT_FALSE(table.find(kMover, kOpponent, 2));
}

TEST(TranspositionTable, ForgetsAlsoWhenTheSearchCountWrapsAround) {
  TranspositionTable table(10);
  table.beginSearch();
  table.store(kMover, kOpponent, 2, 1, 1, 34);
  for (int search = 0; search <= 0xffff; ++search) table.beginSearch();
  EXPECT_FALSE(table.find(kMover, kOpponent, 2));
  table.store(kMover, kOpponent, 2, 3, 3, 35);
  ASSERT_TRUE(table.find(kMover, kOpponent, 2));
  EXPECT_EQ(table.find(kMover, kOpponent, 2)->lower, 3);
}

// Threads that store and look up many positions in a table of 16 entries,
// each position's bounds and move made from the position itself: any entry
// read half from one store and half from another shows as a mismatch.
TEST(TranspositionTable, ThreadsSharingItNeverSeeHalfOfAnEntry) {
  TranspositionTable table(4);
  table.beginSearch();
  const auto moverOf = [](std::uint64_t key) { return key * 0x9e3779b97f4a7c15ULL; };
  const auto valueOf = [](std::uint64_t key) { return static_cast<int>(key % 1000); };
  std::atomic<int> mismatches = 0;
  std::atomic<int> hits = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      std::uint64_t state = t + 1;
      for (int i = 0; i < 200'000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::uint64_t key = (state >> 33) % 64;
        const Bitboard mover = moverOf(key);
        const Bitboard opponent = ~mover;
        if (i % 2) {
          table.store(mover, opponent, 7, valueOf(key), valueOf(key), static_cast<int>(key));
        } else if (const std::optional<TableBounds> entry = table.find(mover, opponent, 7)) {
          ++hits;
          if (entry->lower != valueOf(key) || entry->upper != valueOf(key) ||
              entry->bestBit != static_cast<int>(key))
            ++mismatches;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_GT(hits.load(), 0);
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace morvo
