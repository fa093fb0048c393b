/*
 * Orders the root's moves before the search and ranks them by value after it; both sorts are
 * stable, so equal moves keep their earlier order.
 */
#include "root_moves.h"

#include <algorithm>

#include "engine/fast/flips.h"
#include "shallow_order.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

// The plies of the shallow search that orders the root's moves.
inline constexpr int kRootOrderDepth = 4;

}  // namespace

std::vector<RootMove> rootMoves(SolverBoard board) {
  std::vector<std::pair<int, RootMove>> keyed;
  for (Bitboard moves = legalMoves(board.mover, board.opponent); moves != 0; moves &= moves - 1) {
    const int bit = lowestBit(moves);
    const Bitboard flips = flipsOf(bit, board.mover, board.opponent);
    const SolverBoard next{board.opponent & ~flips, board.mover | flips | bitAt(bit)};
    // Scored for the opponent, who moves next, so the lowest key is the best move and the sort
    // below is ascending.
    const int key = shallowValue<mobilityBalance>(next.mover, next.opponent, kRootOrderDepth);
    keyed.push_back({key, {squareOfBit(bit), next}});
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RootMove> ordered;
  for (const auto& entry : keyed) ordered.push_back(entry.second);
  return ordered;
}

std::vector<SolvedMove> rankedMoves(const std::vector<RootMove>& moves,
                                    const std::vector<int>& values, bool everyMove) {
  std::vector<SolvedMove> ranked;
  for (std::size_t i = 0; i < moves.size(); ++i) ranked.push_back({moves[i].square, values[i]});
  // A move that could not be the best may carry -kOutsideScores (-65), which sinks below any real
  // score.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const SolvedMove& a, const SolvedMove& b) { return a.value > b.value; });
  // Needs at least one move: on an empty list resize would add a zeroed entry, which reads as a
  // pass.
  if (!everyMove) ranked.resize(1);
  return ranked;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
