/*
 * Hands out a split node's moves and gathers their values without a lock, through one atomic each
 * for the next index, the packed best and the cut-off flag.
 */
#include "split_node.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

int SplitNode::take() {
  if (cutOff()) return -1;
  const int index = next_.fetch_add(1, std::memory_order_relaxed);
  return index < count_ ? index : -1;
}

void SplitNode::raise(int value, int bit) {
  int seen = best_.load(std::memory_order_relaxed);
  // A failed exchange reloads `seen`, so the loop ends once a value as large is stored; an equal
  // value keeps the earlier move.
  while (value > valueOf(seen) &&
         !best_.compare_exchange_weak(seen, packed(value, bit), std::memory_order_acq_rel)) {
  }
  if (value >= beta_) cut_.store(true, std::memory_order_release);
}

bool SplitNode::cutOff() const {
  for (const SplitNode* node = this; node != nullptr; node = node->outer_) {
    if (node->cut_.load(std::memory_order_relaxed)) return true;
  }
  return false;
}

bool SplitNode::isWithin(const SplitNode& node) const {
  for (const SplitNode* outer = outer_; outer != nullptr; outer = outer->outer_) {
    if (outer == &node) return true;
  }
  return false;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
