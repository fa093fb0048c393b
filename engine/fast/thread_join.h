#pragma once

#include <cstdint>

#include "search_tuning.h"

namespace morvo {

// How many flip computations a computer turn makes on its first thread alone
// before the turn's other threads join it: kDefaultJoinAfterFlips unless
// a test sets another count.
std::int64_t joinAfterFlips();
void setJoinAfterFlips(std::int64_t flips);

}  // namespace morvo
