/*
 * Keeps an optional exact value per ply-1 move behind one mutex; a bound already handed out stays
 * valid when later values raise it.
 */
#include "root_verdicts.h"

#include <algorithm>

namespace morvo {

RootVerdicts::RootVerdicts(int moveCount) : exact_(static_cast<std::size_t>(moveCount)) {}

std::optional<int> RootVerdicts::boundFor(int index) const {
  const std::lock_guard lock(mutex_);
  std::optional<int> bound;
  for (int j = 0; j < static_cast<int>(exact_.size()); ++j) {
    if (j == index || !exact_[j]) continue;
    // With 5 recorded for move 3, move 6 gets bound 5, but move 1 gets 4: at 5 it would win the
    // tie by coming first.
    const int fromMove = j < index ? *exact_[j] : *exact_[j] - 1;
    bound = std::max(bound.value_or(fromMove), fromMove);
  }
  return bound;
}

void RootVerdicts::recordExact(int index, int value) {
  const std::lock_guard lock(mutex_);
  exact_[index] = value;
}

std::optional<int> RootVerdicts::chosen() const {
  const std::lock_guard lock(mutex_);
  std::optional<int> best;
  for (int j = 0; j < static_cast<int>(exact_.size()); ++j) {
    // Strictly greater, so the earlier of equal moves stays.
    if (exact_[j] && (!best || *exact_[j] > *exact_[*best])) best = j;
  }
  return best;
}

std::optional<int> RootVerdicts::exactValue(int index) const {
  const std::lock_guard lock(mutex_);
  return exact_[index];
}

}  // namespace morvo
