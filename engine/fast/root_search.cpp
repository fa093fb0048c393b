#include "root_search.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include "fast_rules.h"
#include "root_order.h"
#include "root_verdicts.h"
#include "search_threads.h"
#include "search_tuning.h"
#include "split_after_first_move.h"
#include "thread_join.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

// The discs a ply-1 move turns, in the scanner's order: direction by
// direction in table order, nearest first.
int listFlips(int bit, Bitboard flips, int* out) {
  int count = 0;
  for (const BitDirection& d : kBitDirections) {
    for (Bitboard x = shifted(bitAt(bit), d); x & flips; x = shifted(x, d)) {
      out[++count] = squareOfBit(lowestBit(x));
    }
  }
  return count;
}

struct RootSearch {
  const FastRules& rules;
  const BitPosition& position;
  const std::vector<RootMove>& order;
  bool exactValues;  // every move's exact value, not only the chosen one's
  // The moves' indexes in `order`, in the order they are searched: any
  // order gives the same verdicts, but the sooner the chosen move is
  // searched, the higher the bound the others are searched against.
  std::vector<int> searchOrder;
};

struct PlayedRootMove {
  Bitboard computer;
  Bitboard human;
  int own;
};

PlayedRootMove played(const RootSearch& root, int index) {
  const RootMove& move = root.order[index];
  const Sides after = afterMove(root.position.computer, root.position.human, move.bit, move.flips);
  return {after.mover, after.opponent, root.rules.plainScore(1, move.bit, bitCount(move.flips))};
}

// Searches ply-1 moves, taking the next one before `end` not yet taken from
// `next`, each with the bound the verdicts give when it starts.
void searchRootMovesTakenFrom(std::atomic<int>& next, int end, Searcher& searcher, HelpBoard& board,
                              const RootSearch& root, RootVerdicts& verdicts) {
  const auto replyBest = [&](const PlayedRootMove& move, int lower, int upper) {
    return board.collapsedBest(searcher, 2, move.human, move.computer, lower, upper, kSharedPlies);
  };
  for (int at = next++; at < end; at = next++) {
    board.joinIfDue(searcher);
    const int i = root.searchOrder[static_cast<std::size_t>(at)];
    const PlayedRootMove move = played(root, i);
    const std::optional<int> bound = root.exactValues ? std::nullopt : verdicts.boundFor(i);
    if (!bound) {
      verdicts.recordExact(i, move.own - replyBest(move, -kInfinity, kInfinity));
      continue;
    }
    // Only a value above the bound matters: first a null window on it.
    const int replyBound = move.own - *bound;
    if (replyBest(move, replyBound - 1, replyBound) >= replyBound) continue;
    verdicts.recordExact(i, move.own - replyBest(move, -kInfinity, replyBound));
  }
}

// Ply-1 moves first to end - 1 spread over the team, the threads without a
// move of their own helping the others once the first searcher's flip
// computations reach `joinAt`.
void spreadRootMoves(SearchTeam& team, const RootSearch& root, int first, int end,
                     std::int64_t joinAt, RootVerdicts& verdicts) {
  HelpBoard board(team, joinAt);
  std::atomic<int> next = first;
  board.run([&](Searcher& searcher) {
    searchRootMovesTakenFrom(next, end, searcher, board, root, verdicts);
  });
}

// The value of the first ply-1 move bounds every other move: with threads it
// is searched first, the others helping, and then the rest side by side.
void searchFirstRootMoveThenRest(SearchTeam& team, const RootSearch& root, std::int64_t joinAt,
                                 RootVerdicts& verdicts) {
  const int count = static_cast<int>(root.order.size());
  const int firstAlone = !root.exactValues && count > 0 && team.size() > 1 ? 1 : 0;
  if (firstAlone) spreadRootMoves(team, root, 0, 1, joinAt, verdicts);
  spreadRootMoves(team, root, firstAlone, count, joinAt, verdicts);
}

// The table all the threads of a search share, kept from search to search
// to spare allocating it. One search at a time uses it, its previews with
// it.
class SharedTable {
 public:
  std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }

  void beginSearch() {
    table_.beginSearch();
    endgameCaches_.beginSearch();
  }

  TranspositionTable& table() { return table_; }

  // The endgame cache of the search's thread `thread`.
  EndgameCache& endgameCache(int thread) { return endgameCaches_.forThread(thread); }

 private:
  std::mutex mutex_;
  TranspositionTable table_{kSharedTableLog2Entries};
  EndgameCaches endgameCaches_;
};

SharedTable& sharedTable() {
  static SharedTable table;
  return table;
}

// `counters` holds the turn's work so far: the ply-1 order and the previews.
// The threads join once the turn as a whole, not each search of it, has made
// joinAfterFlips() flip computations: a turn's previews and the first ply-1
// move searched alone each start a search of their own, and counting afresh
// in each kept the threads waiting through most of a long turn's first
// milliseconds.
void searchRoot(const RootSearch& root, SharedTable& table, SearchCounters& counters,
                RootVerdicts& verdicts) {
  SearchTeam team;
  const int threads = searchThreadCount();
  team.reserve(static_cast<std::size_t>(threads));
  TranspositionTable& entries = table.table();
  for (int t = 0; t < threads; ++t) team.emplace_back(root.rules, entries, table.endgameCache(t));
  searchFirstRootMoveThenRest(team, root, joinAfterFlips() - counters.flipComputations, verdicts);
  for (const Searcher& searcher : team) counters += searcher.counters;
}

// The order to search the ply-1 moves in: in a search deep enough to repay
// it, the moves that a search two plies shallower (itself so ordered) found
// best come first. The shallower searches' nodes stay in the table for the
// deeper ones.
std::vector<int> rootSearchOrder(const RootSearch& root, SharedTable& table,
                                 SearchCounters& counters) {
  std::vector<int> searchOrder(root.order.size());
  for (std::size_t i = 0; i < searchOrder.size(); ++i) searchOrder[i] = static_cast<int>(i);
  if (root.exactValues || root.rules.discGainsOnly || root.rules.deepestPly < kPreviewedDepth)
    return searchOrder;
  const FastRules shallower = shallowerRules(root.rules);
  RootSearch preview{shallower, root.position, root.order, false, searchOrder};
  preview.searchOrder = rootSearchOrder(preview, table, counters);
  RootVerdicts verdicts(static_cast<int>(root.order.size()));
  searchRoot(preview, table, counters, verdicts);
  // The moves the shallower search valued exactly, each of them the best
  // until then, come first, the highest value first; then the others.
  const auto previewValue = [&](int i) {
    return verdicts.exactValue(i).value_or(std::numeric_limits<int>::min());
  };
  std::stable_sort(searchOrder.begin(), searchOrder.end(),
                   [&](int a, int b) { return previewValue(a) > previewValue(b); });
  return searchOrder;
}

}  // namespace

void rootSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values, PlyCounts& counts) {
  const FastRules rules = fastRulesOf(rec);
  const BitPosition position = bitPositionOf(rec);
  rec.stats = {};
  rec.chosenSquare = 0;
  SearchCounters counters;
  const std::vector<RootMove> order = orderRootMoves(rec, rules, position, counters);
  SharedTable& table = sharedTable();
  const std::unique_lock lock = table.lock();
  table.beginSearch();
  RootSearch root{rules, position, order, values != nullptr, {}};
  root.searchOrder = rootSearchOrder(root, table, counters);
  RootVerdicts verdicts(static_cast<int>(order.size()));
  searchRoot(root, table, counters, verdicts);
  rec.stats.scanCalls = counters.flipComputations;
  rec.stats.evalCalls = counters.evaluations;
  counts = counters.plies;
  for (int i = 0; values && i < static_cast<int>(order.size()); ++i)
    values->push_back({squareOfBit(order[i].bit), *verdicts.exactValue(i)});
  const std::optional<int> chosen = verdicts.chosen();
  if (!chosen) return;
  const RootMove& move = order[*chosen];
  rec.chosenSquare = squareOfBit(move.bit);
  rec.chosenFlipCount = listFlips(move.bit, move.flips, rec.chosenFlips);
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
