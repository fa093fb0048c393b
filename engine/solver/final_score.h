#pragma once

#include "engine/fast/bitboard.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

inline constexpr int kHighestFinalScore = 64;

// The final disc difference for `mover` of a game over with these discs: the
// empty squares go to the winner.
constexpr int finalScore(Bitboard mover, Bitboard opponent) {
  const int difference = bitCount(mover) - bitCount(opponent);
  const int empties = 64 - bitCount(mover | opponent);
  return difference > 0 ? difference + empties : difference < 0 ? difference - empties : 0;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
