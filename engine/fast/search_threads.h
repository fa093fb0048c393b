#pragma once

#include <optional>
#include <string_view>

#include "search_tuning.h"

namespace morvo {

// How many threads the fast search spreads its ply-1 moves over, at most
// kMaxSearchThreads. The chosen move and every value are the same whatever
// the count.
int searchThreadCount();

// 0 restores the default: the hardware's concurrency, at most
// kMaxSearchThreads. Counts are clamped to 1..kMaxSearchThreads.
void setSearchThreadCount(int count);

// A thread count as the command lines take it: a whole number from 1 to
// kMaxSearchThreads; nullopt for anything else.
std::optional<int> searchThreadCountFromText(std::string_view text);

}  // namespace morvo
