#pragma once

#include <cstdint>
#include <cstring>
#include <optional>

#include "bitboard.h"
#include "search_build.h"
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
  static constexpr int kLog2Entries = 13;

  EndgameCache()
      : memory_(kEntries * sizeof(Entry)), entries_(static_cast<Entry*>(memory_.data())) {}

  std::optional<ValueBounds> find(Bitboard mover, Bitboard opponent, int ply) const {
    const Entry& e = entryOf(mover, opponent, ply);
    if (!holds(e, mover, opponent, ply)) return std::nullopt;
    return ValueBounds{e.lower, e.upper};
  }

  // Records that the value lies within `bounds`, narrowing what the entry
  // knew of the same node. Bounds are window values or the table's
  // kUnbounded, all within 16 bits.
  void store(Bitboard mover, Bitboard opponent, int ply, ValueBounds bounds) {
    Entry& e = entryOf(mover, opponent, ply);
    if (holds(e, mover, opponent, ply)) bounds = narrowed(bounds, {e.lower, e.upper});
    e = {mover,
         opponent,
         static_cast<std::int16_t>(bounds.lower),
         static_cast<std::int16_t>(bounds.upper),
         static_cast<std::uint16_t>(ply),
         generation_};
  }

  // Forgets every entry: each search starts with none. The entries are
  // only marked stale, and cleared once the generations wrap round.
  void beginSearch() {
    if (++generation_ != 0) return;
    std::memset(static_cast<void*>(entries_), 0, kEntries * sizeof(Entry));
    generation_ = 1;
  }

 private:
  static constexpr std::size_t kEntries = std::size_t{1} << kLog2Entries;

  struct Entry {
    Bitboard mover;
    Bitboard opponent;
    std::int16_t lower;
    std::int16_t upper;
    std::uint16_t ply;
    std::uint16_t generation;  // 0: empty
  };

  bool holds(const Entry& e, Bitboard mover, Bitboard opponent, int ply) const {
    return e.generation == generation_ && e.ply == ply && e.mover == mover &&
           e.opponent == opponent;
  }

  Entry& entryOf(Bitboard mover, Bitboard opponent, int ply) const {
    return entries_[positionHash(mover, opponent, ply) >> (64 - kLog2Entries)];
  }

  TableMemory memory_;
  Entry* entries_;
  std::uint16_t generation_ = 1;
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
