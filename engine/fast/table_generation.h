#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bitboard.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Which search stored an entry of a table: what lets the shared table and the
// endgame caches forget every entry at a search's start by counting one on,
// rather than clearing their memory. A table's entries start as zero bytes,
// generation 0, which no search uses, so memory fresh from the system holds
// no node. Only when the 16-bit count wraps round could an entry of 2^16
// searches ago pass for a new one: then the entries are cleared.
class TableGeneration {
 public:
  std::uint16_t current() const { return current_; }

  // Starts a search: every entry of the table `entries`, `bytes` long, is
  // stale from now on. Called between searches, by one thread.
  void beginSearch(void* entries, std::size_t bytes) {
    if (++current_ != 0) return;
    std::memset(entries, 0, bytes);
    current_ = 1;
  }

  // Whether `stored`, an entry's node as read from the table (its mover,
  // opponent, ply and generation), is the node of `mover` and `opponent` at
  // `ply` in this search.
  template <typename Stored>
  bool holds(const Stored& stored, Bitboard mover, Bitboard opponent, int ply) const {
    return stored.generation == current_ && stored.ply == ply && stored.mover == mover &&
           stored.opponent == opponent;
  }

 private:
  std::uint16_t current_ = 1;
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
