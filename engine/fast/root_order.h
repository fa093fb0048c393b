#pragma once

#include <vector>

#include "engine/game_record.h"
#include "fast_rules.h"
#include "search_build.h"
#include "search_counters.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// A legal ply-1 move: its square's bit, the discs it turns, the score it was
// ordered by.
struct RootMove {
  int bit;
  Bitboard flips;
  int score;
};

// The ply-1 order of the search, on bitboards but step for step the two-ply
// ordering of the computer's moves: candidates in list order, each scored
// against the human's best reply, the reply walk cut short against the bound
// of the moves scored before, then a stable sort, highest score first. The
// order decides between ply-1 moves of equal value, so it must be this one.
std::vector<RootMove> orderRootMoves(const GameRecord& rec, const FastRules& rules,
                                     const BitPosition& position, SearchCounters& counters);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
