#pragma once

#include <mutex>
#include <optional>
#include <vector>

namespace morvo {

// What the ply-1 searches, possibly running side by side, have found out
// about the moves of the ply-1 order: an exact value, or only that the value
// is at most the bound the search was given.
//
// The move to play is the first in order with the highest value, m. A move i
// whose value is at most boundFor(i) is not m: the bound is an exact value of
// a move j, and either j comes before i and v(i) <= v(j), or j comes after i
// and v(i) <= v(j) - 1 < v(j). So "at most the bound" is all such a move
// needs, m itself always gets an exact value, and chosen() finds it among the
// exact values, whichever order the searches finished in.
class RootVerdicts {
 public:
  explicit RootVerdicts(int moveCount);

  // A value at or below this bound keeps move `index` from being chosen;
  // nullopt while no search has finished that could give one.
  std::optional<int> boundFor(int index) const;

  void recordExact(int index, int value);

  // Index of the first move with the highest exact value; nullopt without one.
  std::optional<int> chosen() const;

  std::optional<int> exactValue(int index) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::optional<int>> exact_;
};

}  // namespace morvo
