#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "bitboard.h"
#include "search_build.h"
#include "search_tuning.h"
#include "table_generation.h"
#include "table_memory.h"
#include "value_bounds.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Bounds on the best value of a ply, keyed by the position and the ply (the
// ply fixes the side to move and how moves are scored, so the same discs at
// another ply are another entry). Within one search a ply's best value is a
// function of these alone, which is what makes the table exact, and what lets
// every thread of a search share one table.
struct TableBounds {
  int lower;
  int upper;
  int bestBit;  // -1: none
};

// One entry: the position and, packed in one word, the bounds, the ply, the
// best move and the search that stored it. The threads of a search read and
// write entries side by side; `version` is a sequence lock, odd while a
// writer changes the entry, so that no reader takes half of one entry and half
// of another.
struct alignas(32) TableEntry {
  Bitboard mover;
  Bitboard opponent;
  std::uint64_t packed;
  std::uint32_t version;
};

class TranspositionTable {
 public:
  static constexpr int kUnbounded = kUnboundedValue;

  // The entries start as zero bytes, which hold no node (TableGeneration):
  // the memory is taken zeroed from the system and costs nothing until touched.
  explicit TranspositionTable(int log2Entries)
      : size_(std::size_t{1} << log2Entries),
        memory_(size_ * sizeof(TableEntry)),
        entries_(static_cast<TableEntry*>(memory_.data())),
        mask_(size_ - 1) {}

  std::optional<TableBounds> find(Bitboard mover, Bitboard opponent, int ply) const {
    const Snapshot seen = read(entryOf(mover, opponent, ply));
    if (!seen.whole || !generation_.holds(seen, mover, opponent, ply)) return std::nullopt;
    return TableBounds{seen.lower, seen.upper, seen.bestBit};
  }

  // Starts loading the entry of a node that may soon be looked up.
  void prefetch(Bitboard mover, Bitboard opponent, int ply) const {
    __builtin_prefetch(&entryOf(mover, opponent, ply));
  }

  // Forgets every entry: the values of one computer turn mean nothing in the
  // next. Called between searches, by one thread.
  void beginSearch() { generation_.beginSearch(entries_, size_ * sizeof(TableEntry)); }

  // Records that the best value lies in [lower, upper] (kUnbounded: no
  // bound). While another thread writes the same entry the record is
  // dropped: a table may always know less.
  void store(Bitboard mover, Bitboard opponent, int ply, int lower, int upper, int bestBit) {
    TableEntry& e = entryOf(mover, opponent, ply);
    std::uint32_t seen = __atomic_load_n(&e.version, __ATOMIC_RELAXED);
    if ((seen & 1) || !__atomic_compare_exchange_n(&e.version, &seen, seen + 1, false,
                                                   __ATOMIC_ACQUIRE, __ATOMIC_RELAXED))
      return;
    const Snapshot old = contents(e);
    Fields fields{lower, upper, ply, -1, generation_.current()};
    if (generation_.holds(old, mover, opponent, ply)) {
      const ValueBounds both = narrowed({lower, upper}, {old.lower, old.upper});
      fields.lower = both.lower;
      fields.upper = both.upper;
      fields.bestBit = old.bestBit;
    }
    if (bestBit >= 0) fields.bestBit = bestBit;
    atomicStore(e.mover, mover);
    atomicStore(e.opponent, opponent);
    atomicStore(e.packed, packedOf(fields));
    __atomic_store_n(&e.version, seen + 2, __ATOMIC_RELEASE);
  }

 private:
  struct Fields {
    int lower;
    int upper;
    int ply;
    int bestBit;
    int generation;
  };

  // An entry as read: its fields, and the position they are of.
  struct Snapshot : Fields {
    Bitboard mover;
    Bitboard opponent;
    bool whole;  // no writer changed the entry while it was read
  };

  static std::uint64_t packedOf(const Fields& f) {
    return static_cast<std::uint16_t>(f.lower) |
           std::uint64_t{static_cast<std::uint16_t>(f.upper)} << 16 |
           std::uint64_t{static_cast<std::uint8_t>(f.ply)} << 32 |
           std::uint64_t{static_cast<std::uint8_t>(f.bestBit)} << 40 |
           std::uint64_t{static_cast<std::uint16_t>(f.generation)} << 48;
  }

  static Fields unpacked(std::uint64_t p) {
    return {static_cast<std::int16_t>(p), static_cast<std::int16_t>(p >> 16),
            static_cast<std::int8_t>(p >> 32), static_cast<std::int8_t>(p >> 40),
            static_cast<std::uint16_t>(p >> 48)};
  }

  // The entries' words are read and written with the compiler's atomic
  // operations, on plain memory that the system hands out zeroed. A reader
  // that loads a word a writer stored has the writer's odd version visible to
  // it from then on, so that its second look at the version sees the change:
  // the words are stored with release and loaded with acquire (plain moves on
  // x86).
  static std::uint64_t atomicLoad(const std::uint64_t& word) {
    return __atomic_load_n(&word, __ATOMIC_ACQUIRE);
  }
  static void atomicStore(std::uint64_t& word, std::uint64_t value) {
    __atomic_store_n(&word, value, __ATOMIC_RELEASE);
  }

  // The entry's words as they are; whole unless the caller finds otherwise.
  static Snapshot contents(const TableEntry& e) {
    const Bitboard mover = atomicLoad(e.mover);
    const Bitboard opponent = atomicLoad(e.opponent);
    return {unpacked(atomicLoad(e.packed)), mover, opponent, true};
  }

  static Snapshot read(const TableEntry& e) {
    const std::uint32_t before = __atomic_load_n(&e.version, __ATOMIC_ACQUIRE);
    Snapshot seen = contents(e);
    seen.whole = !(before & 1) && __atomic_load_n(&e.version, __ATOMIC_RELAXED) == before;
    return seen;
  }

  TableEntry& entryOf(Bitboard mover, Bitboard opponent, int ply) const {
    return entries_[static_cast<std::size_t>(positionHash(mover, opponent, ply) >>
                                             kSharedTableIndexShift) &
                    mask_];
  }

  std::size_t size_;
  TableMemory memory_;
  TableEntry* entries_;
  std::size_t mask_;
  TableGeneration generation_;
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
