#pragma once

#include <vector>

#include "engine/game_record.h"
#include "engine/ply_one_value.h"
#include "ply_counts.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// fastSearchBestMove as this build of the search makes it; `counts` gets the
// search's counts per ply.
void rootSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values, PlyCounts& counts);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
