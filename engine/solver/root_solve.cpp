#include "root_solve.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "endgame_searcher.h"
#include "engine/fast/flips.h"
#include "final_score.h"
#include "root_moves.h"
#include "solver_tuning.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

// What the root's threads share: the next move to take, the best so far and
// the values found, under one lock.
class RootWork {
 public:
  RootWork(const std::vector<RootMove>& moves, const SolverSettings& settings, int empties)
      : moves_(moves), settings_(settings), empties_(empties), values_(moves.size()) {}

  bool take(std::size_t& index);
  void finishMove(std::size_t index, int value, std::uint64_t nodes);
  // The best so far: its value and its place in the root's order.
  void best(int& value, std::size_t& index);

  std::vector<int> values() const { return values_; }
  std::uint64_t nodes() const { return nodes_; }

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
  std::uint64_t nodes_ = 0;
};

bool RootWork::take(std::size_t& index) {
  const std::lock_guard lock(mutex_);
  if (next_ == moves_.size()) return false;
  index = next_++;
  report(index);
  return true;
}

void RootWork::finishMove(std::size_t index, int value, std::uint64_t nodes) {
  const std::lock_guard lock(mutex_);
  nodes_ += nodes;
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
// The first move of a best-move solve is searched alone, so that the others
// start with a bound.
void searchRootMoves(RootWork& work, const std::vector<RootMove>& moves, bool everyMove,
                     SolverTable& table, const SolverSettings& settings) {
  EndgameSearcher searcher(table, settings.stop);
  std::size_t index = 0;
  while (work.take(index)) {
    const std::uint64_t before = searcher.nodes();
    const RootMove& move = moves[index];
    const int value = everyMove ? -searcher.value(move.next.mover, move.next.opponent,
                                                  -kOutsideScores, kOutsideScores)
                                : rootMoveValue(searcher, work, move, index);
    if (searcher.stopped()) return;
    work.finishMove(index, value, searcher.nodes() - before);
  }
}

// The exact value of the first move, before the others are searched against
// it. Where it is large enough, its own moves are shared among the threads in
// the same way, and so on down the first moves; else one thread searches it.
SolveResult firstMoveValue(const RootMove& move, int empties, SolverTable& table,
                           const SolverSettings& settings) {
  if (settings.threads > 1 && empties >= solver_tuning::kSplitEmpties) {
    SolverSettings below = settings;
    below.progress = nullptr;
    SolveResult result = MORVO_SEARCH_BUILD::solveFromRoot(move.next, false, table, below);
    result.value = -result.value;
    return result;
  }
  EndgameSearcher searcher(table, settings.stop);
  const int value = -searcher.exactValue(move.next.mover, move.next.opponent);
  const SolveOutcome outcome = searcher.stopped() ? SolveOutcome::Stopped : SolveOutcome::Solved;
  return {outcome, value, {}, searcher.nodes()};
}

SolveResult solveMoves(const std::vector<RootMove>& moves, bool everyMove, int empties,
                       SolverTable& table, const SolverSettings& settings) {
  RootWork work(moves, settings, empties);
  if (!everyMove) {
    std::size_t first = 0;
    work.take(first);
    const SolveResult firstMove = firstMoveValue(moves[0], empties - 1, table, settings);
    if (firstMove.outcome == SolveOutcome::Stopped) return firstMove;
    work.finishMove(0, firstMove.value, firstMove.nodes);
  }
  const int threads = std::clamp(settings.threads, 1, static_cast<int>(moves.size()));
  std::vector<std::thread> helpers;
  for (int i = 1; i < threads; ++i) {
    helpers.emplace_back([&] { searchRootMoves(work, moves, everyMove, table, settings); });
  }
  searchRootMoves(work, moves, everyMove, table, settings);
  for (std::thread& helper : helpers) helper.join();
  SolveResult result{SolveOutcome::Solved, 0, {}, work.nodes()};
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
