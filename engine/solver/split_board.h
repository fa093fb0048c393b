#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "split_node.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Where the threads of one solve offer the split nodes of their searches and
// find moves to help with. Every thread is a worker with work of its own (a
// share of the root's moves), helping others once that is done; while the
// first root move is searched alone, the others help it.
class SplitBoard {
 public:
  explicit SplitBoard(int workers) : busyWorkers_(workers) {}

  // Whether a thread waits for moves to search: only then does a node split.
  bool hasIdleThread() const { return idle_.load(std::memory_order_relaxed) > 0; }

  void offer(SplitNode& node);
  // Waits until no helper searches a move of `node`, helping meanwhile with
  // the nodes split below it, and takes it off the board.
  void withdraw(EndgameSearcher& searcher, SplitNode& node);

  // Helps until the first root move is done, which firstMoveDone() says.
  void helpWithFirstMove(EndgameSearcher& searcher);
  void firstMoveDone();
  // Helps, once the worker's own work is done, until every worker's is.
  void helpUntilAllDone(EndgameSearcher& searcher);

 private:
  template <typename Done>
  void helpUntil(EndgameSearcher& searcher, std::unique_lock<std::mutex>& lock, Done done);
  // A node with moves left, split below `within` if that is given.
  SplitNode* nodeToHelp(const SplitNode* within) const;
  void helpWith(EndgameSearcher& searcher, std::unique_lock<std::mutex>& lock, SplitNode& node);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<SplitNode*> offered_;
  std::atomic<int> idle_ = 0;
  int busyWorkers_;
  bool firstMoveDone_ = false;
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
