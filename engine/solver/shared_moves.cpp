#include <algorithm>

#include "endgame_searcher.h"
#include "solver_tuning.h"
#include "split_board.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

bool EndgameSearcher::canSplit(int empties) const {
  return board_ != nullptr && empties >= solver_tuning::kSplitEmpties && board_->hasIdleThread();
}

// The moves after the first two, which are searched, shared with the idle
// threads. Waiting for the second as well spares the helpers the nodes whose
// second move cuts them off, which are common.
int EndgameSearcher::sharedMovesValue(Bitboard mover, Bitboard opponent, const MoveList& list,
                                      int count, int alpha, int beta, int best, int& bestBit) {
  SplitNode node(within_, mover, opponent, list.data() + 2, count - 2, alpha, beta, best, bestBit);
  board_->offer(node);
  searchSharedMoves(node);
  board_->withdraw(*this, node);
  bestBit = node.bestBit();
  return node.best();
}

// Each move first with a null window above the best so far, as the moves of
// a node searched by one thread are, the best read again as each is taken.
void EndgameSearcher::searchSharedMoves(SplitNode& node) {
  const SplitNode* const outer = within_;
  within_ = &node;
  for (int i = node.take(); i >= 0; i = node.take()) {
    const OrderedMove& move = node.move(i);
    const Bitboard nextMover = node.opponent() & ~move.flips;
    const Bitboard nextOpponent = node.mover() | move.flips | bitAt(move.bit);
    const int floor = std::max(node.alpha(), node.best());
    int v = -value(nextMover, nextOpponent, -floor - 1, -floor);
    if (!stopped_ && v > floor && v < node.beta()) {
      v = -value(nextMover, nextOpponent, -node.beta(), -v + 1);
    }
    if (stopped_) break;
    node.raise(v, move.bit);
  }
  within_ = outer;
  stopped_ = (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) ||
             (outer != nullptr && outer->cutOff());
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
