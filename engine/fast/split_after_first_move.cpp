#include "split_after_first_move.h"

#include <algorithm>

namespace morvo::inline MORVO_SEARCH_BUILD {

int SharedNode::take() {
  if (best() >= upper_) return -1;
  const int index = next_++;
  return index < count_ ? index : -1;
}

void SharedNode::raise(int value, int bit) {
  int seen = best_.load();
  while (value > valueOf(seen) && !best_.compare_exchange_weak(seen, packedBest(value, bit))) {
  }
}

HelpBoard::HelpBoard(SearchTeam& team, std::int64_t joinAt) : team_(team), joinAt_(joinAt) {
  if (team.size() > 1) ThreadPool::instance().prepare(static_cast<int>(team.size()));
}

void HelpBoard::run(const std::function<void(Searcher&)>& work) {
  share_ = [this, &work](int t) {
    work(team_[static_cast<std::size_t>(t)]);
    help(team_[static_cast<std::size_t>(t)]);
  };
  share_(0);
  if (joined_) ThreadPool::instance().wait();
}

void HelpBoard::joinIfDue(const Searcher& searcher) {
  if (&searcher != &team_.front() || joined_ || team_.size() == 1 ||
      searcher.counters.flipComputations < joinAt_ ||
      !ThreadPool::instance().isReady(static_cast<int>(team_.size())))
    return;
  joined_ = true;
  {
    const std::lock_guard lock(mutex_);
    busyWorkers_ += static_cast<int>(team_.size()) - 1;
  }
  ThreadPool::instance().start(static_cast<int>(team_.size()), share_);
}

int HelpBoard::collapsedBest(Searcher& searcher, int ply, Bitboard mover, Bitboard opponent,
                             int lower, int upper, int sharedPlies) {
  return collapsedOf(lower, upper, [&](int low, int up) {
    return sharedNodeBest(searcher, ply, mover, opponent, low, up, sharedPlies);
  });
}

// M of ply `ply` within (lower, upper): at a ply above the deepest, whatever
// its kind, a general node whose first move is searched alone, its value
// bounding the others, which are then offered.
//
// Unlike Searcher::generalBest, a shared node tries no killers before the
// other moves, and sets none when it fails high. Every one of its moves is
// ordered before the first is searched, as the helpers take the later ones
// from the ordered list, so trying the killers first would not spare the
// ordering, which is what they are tried first for; and a searcher's killers
// are what its own thread searched last, while a shared node's moves are
// searched by whichever threads come to help.
int HelpBoard::sharedNodeBest(Searcher& searcher, int ply, Bitboard mover, Bitboard opponent,
                              int lower, int upper, int sharedPlies) {
  joinIfDue(searcher);
  if (sharedPlies == 0 || searcher.rules().plies[ply].deepest) {
    return searcher.bestValue(ply, mover, opponent, lower, upper);
  }
  ++searcher.counters.plies.visits[ply];
  const Bitboard moves = searcher.legalCandidates(mover, opponent);
  if (moves == 0) return searcher.bestValue(ply, mover, opponent, moves, lower, upper);
  const TableProbe probe = searcher.enterTabledNode(ply, mover, opponent, lower, upper);
  if (probe.value) return *probe.value;
  Move list[kMaxMoves];
  const int count = searcher.orderedMoves(ply, moves, mover, opponent, probe.bestBit, list);
  const int first = searcher.moveValue(ply, list[0], mover, opponent, lower, upper, false,
                                       [&](Bitboard replying, Bitboard other, int low, int up) {
                                         return collapsedBest(searcher, ply + 1, replying, other,
                                                              low, up, sharedPlies - 1);
                                       });
  int best = first;
  int bestBit = first > lower ? list[0].bit : -1;
  if (first < upper && count > 1) {
    SharedNode node(ply, mover, opponent, list, count, lower, first, upper, sharedPlies - 1);
    offer(node);
    searchMoves(searcher, node);
    withdraw(node);
    best = node.best();
    bestBit = node.bestBit();
  }
  if (best >= upper) searcher.counters.countFailHigh(ply, first >= upper);
  return searcher.leaveTabledNode(probe, ply, mover, opponent, lower, upper, best, bestBit);
}

void HelpBoard::searchMoves(Searcher& searcher, SharedNode& node) {
  for (int i = node.take(); i >= 0; i = node.take()) {
    // Another thread may have raised the best to the upper bound since the
    // move was taken: then the node is done, and the move's window empty.
    const int best = node.best();
    if (best >= node.upper_) return;
    Move move = node.moves_[i];
    const int value =
        searcher.moveValue(node.ply_, move, node.mover_, node.opponent_, best, node.upper_, true,
                           [&](Bitboard replying, Bitboard other, int low, int up) {
                             return collapsedBest(searcher, node.ply_ + 1, replying, other, low, up,
                                                  node.sharedPlies_);
                           });
    node.raise(value, move.bit);
  }
}

// Wakes as many idle threads as the node has moves for them, no more: the
// others would wake only to find nothing and sleep again.
void HelpBoard::offer(SharedNode& node) {
  int wake = 0;
  {
    const std::lock_guard lock(mutex_);
    offered_.push_back(&node);
    wake = std::min(idleHelpers_, node.count_ - node.next_.load());
  }
  for (int i = 0; i < wake; ++i) workOffered_.notify_one();
}

void HelpBoard::withdraw(SharedNode& node) {
  std::unique_lock lock(mutex_);
  offered_.erase(std::find(offered_.begin(), offered_.end(), &node));
  helpersDone_.wait(lock, [&] { return node.helpers_ == 0; });
}

SharedNode* HelpBoard::nodeToHelp() const {
  for (SharedNode* node : offered_) {
    if (node->hasMovesLeft()) return node;
  }
  return nullptr;
}

// No node is offered once every worker is done: a worker withdraws its nodes
// before its tasks end.
void HelpBoard::help(Searcher& searcher) {
  std::unique_lock lock(mutex_);
  if (--busyWorkers_ == 0) workOffered_.notify_all();
  for (;;) {
    ++idleHelpers_;
    workOffered_.wait(lock, [&] { return busyWorkers_ == 0 || nodeToHelp(); });
    --idleHelpers_;
    SharedNode* node = nodeToHelp();
    if (!node) return;
    ++node->helpers_;
    lock.unlock();
    searchMoves(searcher, *node);
    lock.lock();
    if (--node->helpers_ == 0) helpersDone_.notify_all();
  }
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
