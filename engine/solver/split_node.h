#pragma once

#include <atomic>

#include "endgame_searcher.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// A node's moves after its first two, once those are searched, shared among
// the threads that have nothing else to do. Each move is searched against
// the best value when it is taken, whoever takes it, and the node's value is
// the largest of the values found: each is exact within its window or a
// bound below one found before it, so the result is the one-thread value
// (the move it records for the table may differ among equal values, which
// changes only the order of later searches). A value that reaches the
// window's top cuts the node off: its searchers stop, and so do the
// searchers of the nodes split below it.
class SplitNode {
 public:
  SplitNode(const SplitNode* outer, Bitboard mover, Bitboard opponent,
            const EndgameSearcher::OrderedMove* moves, int count, int alpha, int beta, int best,
            int bestBit)
      : outer_(outer),
        mover_(mover),
        opponent_(opponent),
        moves_(moves),
        count_(count),
        alpha_(alpha),
        beta_(beta),
        best_(packed(best, bestBit)) {}
  SplitNode(const SplitNode&) = delete;
  SplitNode& operator=(const SplitNode&) = delete;

  Bitboard mover() const { return mover_; }
  Bitboard opponent() const { return opponent_; }
  const EndgameSearcher::OrderedMove& move(int index) const { return moves_[index]; }
  int alpha() const { return alpha_; }
  int beta() const { return beta_; }
  int best() const { return valueOf(best_.load(std::memory_order_acquire)); }
  int bestBit() const { return bitOf(best_.load(std::memory_order_acquire)); }

  // The index of a move no thread has taken yet, or -1.
  int take();
  void raise(int value, int bit);
  // Whether this node, or one it was split below, is cut off.
  bool cutOff() const;
  bool hasMovesLeft() const { return next_.load(std::memory_order_relaxed) < count_ && !cutOff(); }
  bool isWithin(const SplitNode& node) const;

  int helpers = 0;  // guarded by the split board's mutex

 private:
  // The value and its move in one int, so that both change together.
  static int packed(int value, int bit) { return value * 128 + bit + 1; }
  static int valueOf(int packedBest) { return packedBest >> 7; }
  static int bitOf(int packedBest) { return (packedBest & 127) - 1; }

  const SplitNode* const outer_;
  const Bitboard mover_;
  const Bitboard opponent_;
  const EndgameSearcher::OrderedMove* const moves_;
  const int count_;
  const int alpha_;
  const int beta_;
  std::atomic<int> next_{0};
  std::atomic<int> best_;
  std::atomic<bool> cut_{false};
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
