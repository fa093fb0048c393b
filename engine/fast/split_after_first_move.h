#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "search_build.h"
#include "searcher.h"
#include "thread_pool.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// Searchers of one search, one per thread; the first runs on the calling
// thread.
using SearchTeam = std::vector<Searcher>;

// A young-brothers-wait split: a node's first move is searched alone, and
// only then are its other moves shared out among the threads that have
// nothing else to do.
//
// The moves of a node after its first, which the thread searching the node
// shares with threads that have nothing else to do. Each move is searched
// within (b, upper), b the best value when it starts, so its fail-hard result
// is exact or at most b; b is the first move's value or a value found since,
// so the largest result is the node's best value within the window, whoever
// searched which move. Ply values are a function of the position and the ply
// alone, so the result is exactly the one-thread result.
class SharedNode {
 public:
  // `best` is the first move's value, the best of the window's lower bound
  // `lower` and it.
  SharedNode(int ply, Bitboard mover, Bitboard opponent, const Move* moves, int count, int lower,
             int best, int upper, int sharedPlies)
      : ply_(ply),
        mover_(mover),
        opponent_(opponent),
        moves_(moves),
        count_(count),
        upper_(upper),
        sharedPlies_(sharedPlies),
        best_(packedBest(best, best > lower ? moves[0].bit : -1)) {}

  int best() const { return valueOf(best_.load()); }
  // The move that reached best() (-1: none beat the lower bound).
  int bestBit() const { return bitOf(best_.load()); }

 private:
  friend class HelpBoard;

  bool hasMovesLeft() const { return next_.load() < count_ && best() < upper_; }
  int take();
  void raise(int value, int bit);

  // The best value and its move in one int, so that both change together.
  static int packedBest(int value, int bit) { return value * 128 + bit + 1; }
  static int valueOf(int packed) { return packed >> 7; }
  static int bitOf(int packed) { return (packed & 127) - 1; }

  const int ply_;
  const Bitboard mover_;
  const Bitboard opponent_;
  const Move* const moves_;
  const int count_;
  const int upper_;
  const int sharedPlies_;  // how far below this node moves are shared in turn
  std::atomic<int> next_{1};
  std::atomic<int> best_;
  int helpers_ = 0;  // guarded by the board's mutex
};

// Where the threads of one search offer the moves of their nodes and find
// moves to help with. Each thread searches its own tasks, offering nodes as
// it goes, and then helps until every thread is done.
//
// Threads pay only on searches long enough to repay waking them and sharing
// out their work, and most searches are short: so the team's first searcher
// starts alone, on the calling thread, and the others join it only once its
// flip computations reach `joinAt` and their threads are running (which the
// pool starts meanwhile, the first time).
class HelpBoard {
 public:
  HelpBoard(SearchTeam& team, std::int64_t joinAt);

  // Runs work(searcher) and then help(searcher) for the team's first
  // searcher here and, once they join, for the others on threads of their
  // own; returns when all have finished.
  void run(const std::function<void(Searcher&)>& work);

  // Lets the other searchers join when `searcher` is the first and its work
  // has grown large enough; called as its search goes along.
  void joinIfDue(const Searcher& searcher);

  // collapsedBest of ply `ply` searched by `searcher`, the moves after the
  // first offered to the helpers: along the first move of each ply, down
  // `sharedPlies` plies, and along the moves the helpers take.
  int collapsedBest(Searcher& searcher, int ply, Bitboard mover, Bitboard opponent, int lower,
                    int upper, int sharedPlies);

 private:
  // Called by a worker whose own tasks are done.
  void help(Searcher& searcher);

  int sharedNodeBest(Searcher& searcher, int ply, Bitboard mover, Bitboard opponent, int lower,
                     int upper, int sharedPlies);
  // Searches moves of the node not yet taken until none is left or one
  // reaches the node's upper bound.
  void searchMoves(Searcher& searcher, SharedNode& node);
  void offer(SharedNode& node);
  // Takes the node back and waits until no helper searches any of its moves.
  void withdraw(SharedNode& node);
  SharedNode* nodeToHelp() const;

  SearchTeam& team_;
  const std::int64_t joinAt_;
  bool joined_ = false;  // only the first searcher's thread reads and writes it
  std::function<void(int)> share_;
  std::mutex mutex_;
  std::condition_variable workOffered_;  // for threads looking for moves to help with
  std::condition_variable helpersDone_;  // for a thread withdrawing its node
  std::vector<SharedNode*> offered_;
  int busyWorkers_ = 1;
  int idleHelpers_ = 0;  // threads waiting for an offer
};

}  // namespace morvo::inline MORVO_SEARCH_BUILD
