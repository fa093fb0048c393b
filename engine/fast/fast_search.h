#pragma once

#include <vector>

#include "engine/game_record.h"
#include "engine/ply_one_value.h"
#include "ply_counts.h"
#include "search_threads.h"

namespace morvo {

// The fast search's one door: the search, the choice of build, the thread
// count (search_threads.h) and the counts per ply (ply_counts.h), the two
// headers this one brings with it. Everything else in this folder is private
// to it; README.md maps it.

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

// The counts of the last fast search that finished.
PlyCounts lastSearchPlyCounts();

}  // namespace morvo
