#include "root_solve.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "endgame_searcher.h"
#include "engine/fast/flips.h"
#include "final_score.h"
#include "root_moves.h"
#include "split_board.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

// What the root's threads share: the next move to take, the best so far and
// the values found, under one lock.
class RootWork {
 public:
  RootWork(const std::vector<RootMove>& moves, const SolverSettings& settings, int empties)
      : moves_(moves), settings_(settings), empties_(empties), values_(moves.size()) {}

  bool take(std::size_t& index);
  void finishMove(std::size_t index, int value);
  // The best so far: its value and its place in the root's order.
  void best(int& value, std::size_t& index);

  std::vector<int> values() const { return values_; }

 private:
  void report(std::size_t searching);

  const std::vector<RootMove>& moves_;
  const SolverSettings& settings_;
  const int empties_;
  std::mutex mutex_;
  std::size_t next_ = 0;
  std::vector<int> values_;
  int bestValue_ = -kOutsideScores;
  std::size_t bestIndex_ = 0;
};

bool RootWork::take(std::size_t& index) {
  const std::lock_guard lock(mutex_);
  if (next_ == moves_.size()) return false;
  index = next_++;
  report(index);
  return true;
}

void RootWork::finishMove(std::size_t index, int value) {
  const std::lock_guard lock(mutex_);
  values_[index] = value;
  if (value > bestValue_ || (value == bestValue_ && index < bestIndex_)) {
    bestValue_ = value;
    bestIndex_ = index;
  }
}

void RootWork::best(int& value, std::size_t& index) {
  const std::lock_guard lock(mutex_);
  value = bestValue_;
  index = bestIndex_;
}

void RootWork::report(std::size_t searching) {
  if (!settings_.progress) return;
  const bool haveBest = bestValue_ > -kOutsideScores;
  settings_.progress({empties_, moves_[searching].square, haveBest,
                      haveBest ? moves_[bestIndex_].square : kPassSquare, bestValue_});
}

// A root move's exact value, or kOutsideScores below every value when it
// cannot be the best: when it comes before the best so far in the root's
// order it takes that one's place at an equal value, else only above it. A
// move that beats the best is tested again if the best changed meanwhile
// (another thread's move beat it), before it is searched exactly.
int rootMoveValue(EndgameSearcher& searcher, RootWork& work, const RootMove& move,
                  std::size_t index) {
  int bestValue = 0;
  std::size_t bestIndex = 0;
  work.best(bestValue, bestIndex);
  if (bestValue == -kOutsideScores) {
    return -searcher.value(move.next.mover, move.next.opponent, -kOutsideScores, kOutsideScores);
  }
  for (;;) {
    const int floor = index < bestIndex ? bestValue - 1 : bestValue;
    const int test = -searcher.value(move.next.mover, move.next.opponent, -floor - 1, -floor);
    if (test <= floor || searcher.stopped()) return -kOutsideScores;
    int nowValue = 0;
    std::size_t nowIndex = 0;
    work.best(nowValue, nowIndex);
    if (nowValue == bestValue && nowIndex == bestIndex) {
      return -searcher.value(move.next.mover, move.next.opponent, -kOutsideScores, -floor);
    }
    bestValue = nowValue;
    bestIndex = nowIndex;
  }
}

// One thread's share: moves taken in the root's order until none is left.
void searchRootMoves(RootWork& work, const std::vector<RootMove>& moves, bool everyMove,
                     EndgameSearcher& searcher) {
  std::size_t index = 0;
  while (work.take(index)) {
    const RootMove& move = moves[index];
    const int value = everyMove ? -searcher.value(move.next.mover, move.next.opponent,
                                                  -kOutsideScores, kOutsideScores)
                                : rootMoveValue(searcher, work, move, index);
    if (searcher.stopped()) return;
    work.finishMove(index, value);
  }
}

// The first move's exact value, before the other moves are searched against
// it; the other threads meanwhile help with the nodes it splits.
void searchFirstMove(RootWork& work, const std::vector<RootMove>& moves, EndgameSearcher& searcher,
                     SplitBoard& board) {
  std::size_t first = 0;
  work.take(first);
  const RootMove& move = moves[first];
  const int value = -searcher.exactValue(move.next.mover, move.next.opponent);
  if (!searcher.stopped()) work.finishMove(first, value);
  board.firstMoveDone();
}

SolveResult solveMoves(const std::vector<RootMove>& moves, bool everyMove, int empties,
                       SolverTable& table, const SolverSettings& settings) {
  RootWork work(moves, settings, empties);
  const int threads = std::max(settings.threads, 1);
  SplitBoard board(threads);
  std::atomic<std::uint64_t> nodes = 0;
  // Each thread's searcher on its own stack, away from the others' counters.
  const auto share = [&](bool isFirst) {
    EndgameSearcher searcher(table, settings.stop, threads > 1 ? &board : nullptr);
    if (!everyMove && isFirst) searchFirstMove(work, moves, searcher, board);
    if (!everyMove && !isFirst) board.helpWithFirstMove(searcher);
    searchRootMoves(work, moves, everyMove, searcher);
    board.helpUntilAllDone(searcher);
    nodes += searcher.nodes();
  };
  std::vector<std::thread> helpers;
  for (int i = 1; i < threads; ++i) helpers.emplace_back(share, false);
  share(true);
  for (std::thread& helper : helpers) helper.join();
  SolveResult result{SolveOutcome::Solved, 0, {}, nodes.load()};
  if (settings.stop != nullptr && settings.stop->load()) {
    result.outcome = SolveOutcome::Stopped;
    return result;
  }
  result.moves = rankedMoves(moves, work.values(), everyMove);
  result.value = result.moves.front().value;
  return result;
}

}  // namespace

SolveResult solveFromRoot(SolverBoard board, bool everyMove, SolverTable& table,
                          const SolverSettings& settings) {
  const int empties = 64 - bitCount(board.mover | board.opponent);
  const std::vector<RootMove> moves = rootMoves(board);
  if (!moves.empty()) return solveMoves(moves, everyMove, empties, table, settings);
  if (legalMoves(board.opponent, board.mover) == 0) {
    return {SolveOutcome::Over, finalScore(board.mover, board.opponent), {}, 0};
  }
  SolveResult reply =
      MORVO_SEARCH_BUILD::solveFromRoot({board.opponent, board.mover}, false, table, settings);
  if (reply.outcome == SolveOutcome::Stopped) return reply;
  reply.value = -reply.value;
  reply.moves = {{kPassSquare, reply.value}};
  return reply;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
