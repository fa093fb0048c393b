#pragma once

#include <cstdint>
#include <cstring>

#include "bitboard.h"
#include "search_build.h"
#include "table_memory.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Bounds on the best value of a ply, keyed by the position and the ply (the
// ply fixes the side to move and how moves are scored, so the same discs at
// another ply are another entry). Within one search a ply's best value is a
// function of these alone, which is what makes the table exact.
struct TableEntry {
  Bitboard mover;
  Bitboard opponent;
  std::int16_t lower;
  std::int16_t upper;
  std::int8_t ply;
  std::int8_t bestBit;       // -1: none
  std::uint16_t generation;  // the search that stored it
};

class TranspositionTable {
 public:
  static constexpr int kUnbounded = 30000;

  // The entries start as zero bytes, generation 0, which no search uses: the
  // memory is taken zeroed from the system and costs nothing until touched.
  explicit TranspositionTable(int log2Entries)
      : size_(std::size_t{1} << log2Entries),
        memory_(size_ * sizeof(TableEntry)),
        entries_(static_cast<TableEntry*>(memory_.data())),
        mask_(size_ - 1) {}

  const TableEntry* find(Bitboard mover, Bitboard opponent, int ply) const {
    const TableEntry& e = entries_[indexOf(mover, opponent, ply)];
    return holds(e, mover, opponent, ply) ? &e : nullptr;
  }

  // Starts loading the entry of a node that may soon be looked up.
  void prefetch(Bitboard mover, Bitboard opponent, int ply) const {
    __builtin_prefetch(&entries_[indexOf(mover, opponent, ply)]);
  }

  // Forgets every entry: the values of one computer turn mean nothing in the
  // next. Entries of earlier searches are only marked stale, not cleared.
  void beginSearch() {
    if (++generation_ != 0) return;
    std::memset(static_cast<void*>(entries_), 0, size_ * sizeof(TableEntry));
    generation_ = 1;
  }

  // Records that the best value lies in [lower, upper] (kUnbounded: no bound).
  void store(Bitboard mover, Bitboard opponent, int ply, int lower, int upper, int bestBit) {
    TableEntry& e = entries_[indexOf(mover, opponent, ply)];
    if (holds(e, mover, opponent, ply)) {
      if (lower > e.lower) e.lower = static_cast<std::int16_t>(lower);
      if (upper < e.upper) e.upper = static_cast<std::int16_t>(upper);
    } else {
      e = {mover,
           opponent,
           static_cast<std::int16_t>(lower),
           static_cast<std::int16_t>(upper),
           static_cast<std::int8_t>(ply),
           static_cast<std::int8_t>(-1),
           generation_};
    }
    if (bestBit >= 0) e.bestBit = static_cast<std::int8_t>(bestBit);
  }

 private:
  bool holds(const TableEntry& e, Bitboard mover, Bitboard opponent, int ply) const {
    return e.generation == generation_ && e.ply == ply && e.mover == mover &&
           e.opponent == opponent;
  }

  std::size_t indexOf(Bitboard mover, Bitboard opponent, int ply) const {
    const std::uint64_t h = (mover * 0x9e3779b97f4a7c15ULL) ^ (opponent * 0xc2b2ae3d27d4eb4fULL) ^
                            (static_cast<std::uint64_t>(ply) * 0x165667b19e3779f9ULL);
    return static_cast<std::size_t>(h >> 20) & mask_;
  }

  std::size_t size_;
  TableMemory memory_;
  TableEntry* entries_;
  std::size_t mask_;
  std::uint16_t generation_ = 1;
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
