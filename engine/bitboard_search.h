#pragma once

#include <vector>

#include "game_record.h"
#include "search.h"
#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// fastSearchBestMove as this build of the search makes it.
void bitboardSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
