#include "solver_table.h"

#include <bit>

namespace morvo {

// A slot count that is a power of two and fits in `megabytes`, at least one pair.
std::size_t SolverTable::slotsIn(std::size_t megabytes) {
  const std::size_t wanted = megabytes * 1024 * 1024 / sizeof(Entry);
  return wanted < 2 ? 2 : std::bit_floor(wanted);
}

// The table's memory is zeroed by the system as it is first touched: a large
// table costs nothing until a solve fills it. A zeroed entry holds no discs
// at all, which no position searched has.
SolverTable::SolverTable(std::size_t megabytes)
    : mask_(slotsIn(megabytes) - 1),
      memory_((mask_ + 1) * sizeof(Entry)),
      entries_(static_cast<Entry*>(memory_.data())),
      locks_(new std::atomic_flag[kStripes]) {}

// Both sides' discs mixed so that every bit reaches the slot's bits.
std::size_t SolverTable::slotOf(std::uint64_t mover, std::uint64_t opponent) const {
  std::uint64_t hash = mover ^ std::rotl(opponent, 29) * 0x9e3779b97f4a7c15ULL;
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ULL;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash) & mask_ & ~std::size_t{1};
}

void SolverTable::lock(std::size_t slot) const {
  std::atomic_flag& flag = locks_[slot % kStripes];
  while (flag.test_and_set(std::memory_order_acquire)) {
    while (flag.test(std::memory_order_relaxed)) {
    }
  }
}

void SolverTable::unlock(std::size_t slot) const {
  locks_[slot % kStripes].clear(std::memory_order_release);
}

bool SolverTable::find(std::uint64_t mover, std::uint64_t opponent, TableBounds& bounds) const {
  const std::size_t slot = slotOf(mover, opponent);
  lock(slot);
  const Entry pair[2] = {entries_[slot], entries_[slot + 1]};
  unlock(slot);
  for (const Entry& entry : pair) {
    if (entry.mover == mover && entry.opponent == opponent) {
      bounds = {entry.lower, entry.upper, entry.move};
      return true;
    }
  }
  return false;
}

// The position's own entry is updated; else it takes the place of the one of
// the pair with fewer empties, whose search was the cheaper to repeat.
void SolverTable::store(std::uint64_t mover, std::uint64_t opponent, int empties,
                        const TableBounds& bounds) {
  const std::size_t slot = slotOf(mover, opponent);
  lock(slot);
  Entry* pair = entries_ + slot;
  const bool inSecond = pair[1].mover == mover && pair[1].opponent == opponent;
  const bool inFirst = pair[0].mover == mover && pair[0].opponent == opponent;
  Entry& entry = inFirst                                         ? pair[0]
                 : inSecond || pair[1].empties < pair[0].empties ? pair[1]
                                                                 : pair[0];
  entry = {mover,
           opponent,
           static_cast<std::int8_t>(bounds.lower),
           static_cast<std::int8_t>(bounds.upper),
           static_cast<std::uint8_t>(bounds.move),
           static_cast<std::uint8_t>(empties)};
  unlock(slot);
}

}  // namespace morvo
