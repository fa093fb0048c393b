#pragma once

#include <algorithm>
#include <optional>

#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// A bound beyond every value a search may return: no bound.
inline constexpr int kUnboundedValue = 30000;

// What the tables know of a node's best value: it lies in [lower, upper].
struct ValueBounds {
  int lower;
  int upper;
};

// What a fail-hard result `best` of a search within (lower, upper) says of
// the value: at least upper when it reached upper, at most lower when it did
// not rise above lower, exactly best in between.
constexpr ValueBounds boundsOfResult(int best, int lower, int upper) {
  if (best >= upper) return {upper, kUnboundedValue};
  return {best > lower ? best : -kUnboundedValue, best};
}

// The fail-hard result within (lower, upper) that `known` settles, if it does.
constexpr std::optional<int> settledWithin(ValueBounds known, int lower, int upper) {
  if (known.lower >= upper) return upper;
  if (known.upper <= lower) return lower;
  if (known.lower == known.upper) return known.lower;
  return std::nullopt;
}

// Both sets of bounds at once.
constexpr ValueBounds narrowed(ValueBounds a, ValueBounds b) {
  return {std::max(a.lower, b.lower), std::min(a.upper, b.upper)};
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
