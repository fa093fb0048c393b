#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/constants.h"
#include "engine/game_record.h"
#include "engine/ply_one_value.h"

namespace morvo {

// The fast search's one door: the search, the choice of build, the thread
// count. Everything else in this folder is private to it.

// Chooses the computer's move exactly as referenceBestMove does, far faster.
// The result goes to the same fields (chosenSquare, chosenFlipCount and
// chosenFlips in the scanner's order); the board is not changed. rec.stats
// counts this search's own work: flip computations and evaluations.
//
// The work is spread over searchThreadCount() threads; the move, the turned
// discs and the values do not depend on the count.
//
// With `values`, also every legal ply-1 move's exact value, in ply-1 order:
// own score minus the collapsed best value of ply 2, each searched without
// the bound of the other ply-1 moves.
void fastSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values = nullptr);

// The builds of the fast search: one for any processor of its architecture
// and, on x86-64, one with the popcount instruction. fastSearchBestMove
// above runs the last of searchBuildsHere(), the builds this processor can
// run; they choose alike.
enum class SearchBuild { Portable, Popcount };

std::vector<SearchBuild> searchBuildsHere();

void fastSearchBestMove(SearchBuild build, GameRecord& rec,
                        std::vector<PlyOneValue>* values = nullptr);

// Per ply of a search, for the benchmarks: the nodes entered (a node searched
// again on another window counts again), those that failed high, and those
// that failed high on the first move they searched.
struct PlyCounts {
  using PerPly = std::array<std::int64_t, kMaxPly + 2>;
  PerPly visits;
  PerPly failHighs;
  PerPly firstMoveFailHighs;

  PlyCounts& operator+=(const PlyCounts& other);
};

// The counts of the last fast search that finished.
PlyCounts lastSearchPlyCounts();

// How many threads the fast search spreads its ply-1 moves over. The chosen
// move and every value are the same whatever the count.
inline constexpr int kMaxSearchThreads = 8;

int searchThreadCount();

// 0 restores the default: the hardware's concurrency, at most
// kMaxSearchThreads. Counts are clamped to 1..kMaxSearchThreads.
void setSearchThreadCount(int count);

// A thread count as the command lines take it: a whole number from 1 to
// kMaxSearchThreads; nullopt for anything else.
std::optional<int> searchThreadCountFromText(std::string_view text);

}  // namespace morvo
