#pragma once

#include <cstdint>

namespace morvo {

// How many flip computations the first thread of a search makes alone
// before the search's other threads join it: about a millisecond of work,
// which waking threads and sharing out moves do not repay. Tests lower it to
// 0 so that small searches share their work too.
inline constexpr std::int64_t kDefaultJoinAfterFlips = 50'000;

std::int64_t joinAfterFlips();
void setJoinAfterFlips(std::int64_t flips);

}  // namespace morvo
