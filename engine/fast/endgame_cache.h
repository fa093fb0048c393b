#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bitboard.h"
#include "search_build.h"
#include "search_tuning.h"
#include "table_generation.h"
#include "table_memory.h"
#include "value_bounds.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Bounds on the best values of nodes with few empty squares, for one
// searcher alone: the same position reached at the same ply by moves in
// another order is searched once. The nodes are too small and too many for
// the shared table, which they would crowd out, and small enough that a
// missed entry costs little: so one entry a slot, the newest kept.
class EndgameCache {
 public:
  struct Entry;

  // A cache over `entries`, kEntries of them, zeroed.
  explicit EndgameCache(Entry* entries) : entries_(entries) {}

  std::optional<ValueBounds> find(Bitboard mover, Bitboard opponent, int ply) const {
    const Entry& e = entryOf(mover, opponent, ply);
    if (!generation_.holds(e, mover, opponent, ply)) return std::nullopt;
    return ValueBounds{e.lower, e.upper};
  }

  // Records that the value lies within `bounds`, narrowing what the entry
  // knew of the same node. Bounds are window values or kUnboundedValue, all
  // within 16 bits.
  void store(Bitboard mover, Bitboard opponent, int ply, ValueBounds bounds) {
    Entry& e = entryOf(mover, opponent, ply);
    if (generation_.holds(e, mover, opponent, ply)) bounds = narrowed(bounds, {e.lower, e.upper});
    e = {mover,
         opponent,
         static_cast<std::int16_t>(bounds.lower),
         static_cast<std::int16_t>(bounds.upper),
         static_cast<std::uint16_t>(ply),
         generation_.current()};
  }

  // Forgets every entry: each search starts with none.
  void beginSearch() { generation_.beginSearch(entries_, kEntries * sizeof(Entry)); }

  static constexpr std::size_t kEntries = std::size_t{1} << kEndgameCacheLog2Entries;

  struct Entry {
    Bitboard mover;
    Bitboard opponent;
    std::int16_t lower;
    std::int16_t upper;
    std::uint16_t ply;
    std::uint16_t generation;  // TableGeneration's; 0: empty
  };

 private:
  Entry& entryOf(Bitboard mover, Bitboard opponent, int ply) const {
    return entries_[positionHash(mover, opponent, ply) >> (64 - kEndgameCacheLog2Entries)];
  }

  Entry* entries_;
  TableGeneration generation_;
};

// The endgame caches of a search's threads, in one block of memory, which
// the system hands out in one huge page where it can: a cache a thread, each
// thread's first touches of its own would cost a fault every page.
class EndgameCaches {
 public:
  EndgameCaches() : memory_(kMaxSearchThreads * EndgameCache::kEntries * sizeof(Entry)) {
    Entry* entries = static_cast<Entry*>(memory_.data());
    caches_.reserve(kMaxSearchThreads);
    for (int t = 0; t < kMaxSearchThreads; ++t)
      caches_.emplace_back(entries + static_cast<std::size_t>(t) * EndgameCache::kEntries);
  }

  EndgameCache& forThread(int thread) { return caches_[static_cast<std::size_t>(thread)]; }

  void beginSearch() {
    for (EndgameCache& cache : caches_) cache.beginSearch();
  }

 private:
  using Entry = EndgameCache::Entry;
  TableMemory memory_;
  std::vector<EndgameCache> caches_;
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
