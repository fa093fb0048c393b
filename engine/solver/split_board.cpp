/*
 * Lets threads with nothing to do search moves of nodes that other threads have split. One mutex
 * guards the list of offered nodes, their helper counts and the count of busy workers, and one
 * condition variable wakes the sleepers. An owner offers its node, searches it too and then
 * withdraws it, in that order, because the board holds only bare pointers to the nodes.
 */
#include "split_board.h"

#include <algorithm>

namespace morvo::inline MORVO_SEARCH_BUILD {

void SplitBoard::offer(SplitNode& node) {
  {
    const std::lock_guard lock(mutex_);
    offered_.push_back(&node);
  }
  changed_.notify_all();
}

// A thread waiting for its node's helpers takes only moves split below that
// node: those end before its helpers do, so it is back as soon as they are.
void SplitBoard::withdraw(EndgameSearcher& searcher, SplitNode& node) {
  std::unique_lock lock(mutex_);
  while (node.helpers > 0) {
    if (SplitNode* below = nodeToHelp(&node)) {
      helpWith(searcher, lock, *below);
      continue;
    }
    // Counting this thread as idle lets searches elsewhere split their nodes and so give it work.
    ++idle_;
    changed_.wait(lock, [&] { return node.helpers == 0 || nodeToHelp(&node) != nullptr; });
    --idle_;
  }
  // The mutex is held from the last look at `helpers`, so no thread can join before the pointer is
  // gone.
  offered_.erase(std::find(offered_.begin(), offered_.end(), &node));
}

void SplitBoard::helpWithFirstMove(EndgameSearcher& searcher) {
  std::unique_lock lock(mutex_);
  helpUntil(searcher, lock, [&] { return firstMoveDone_; });
}

void SplitBoard::firstMoveDone() {
  {
    const std::lock_guard lock(mutex_);
    firstMoveDone_ = true;
  }
  changed_.notify_all();
}

void SplitBoard::helpUntilAllDone(EndgameSearcher& searcher) {
  std::unique_lock lock(mutex_);
  // Each worker may come here only once, or the count would reach zero early.
  if (--busyWorkers_ == 0) changed_.notify_all();
  helpUntil(searcher, lock, [&] { return busyWorkers_ == 0; });
}

template <typename Done>
void SplitBoard::helpUntil(EndgameSearcher& searcher, std::unique_lock<std::mutex>& lock,
                           Done done) {
  for (;;) {
    if (SplitNode* node = nodeToHelp(nullptr)) {
      helpWith(searcher, lock, *node);
      continue;
    }
    if (done()) return;
    ++idle_;
    changed_.wait(lock, [&] { return done() || nodeToHelp(nullptr) != nullptr; });
    --idle_;
  }
}

SplitNode* SplitBoard::nodeToHelp(const SplitNode* within) const {
  for (SplitNode* node : offered_) {
    // Only a hint: the last move may go to another thread before the helper calls take().
    if (node->hasMovesLeft() && (within == nullptr || node->isWithin(*within))) return node;
  }
  return nullptr;
}

void SplitBoard::helpWith(EndgameSearcher& searcher, std::unique_lock<std::mutex>& lock,
                          SplitNode& node) {
  // Counted before the lock is released, so that withdraw() waits for this helper.
  ++node.helpers;
  lock.unlock();
  searcher.searchSharedMoves(node);
  lock.lock();
  if (--node.helpers == 0) changed_.notify_all();
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
