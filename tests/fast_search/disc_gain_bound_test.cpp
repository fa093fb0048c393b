// The bound on disc-gain values from the discs that can no longer turn,
// against the values it bounds, worked out here by the plain recursion of
// their definition on positions near the end of random games.

#include "disc_gain_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "bitboard.h"
#include "engine/constants.h"
#include "flips.h"

namespace morvo {
namespace {

// C of `ply` with disc gains only: the best of the moves' n + 1 less the
// reply's C; a pass scores 0 less the reply's C; ply kMaxPly has no pass,
// and its C is its largest gain, or 0 without a move.
int discGainValue(int ply, Bitboard mover, Bitboard opponent) {
  const Bitboard moves = legalMoves(mover, opponent);
  int best = ply == kMaxPly ? 0 : kNoScore;
  for (Bitboard rest = moves; rest; rest &= rest - 1) {
    const int bit = lowestBit(rest);
    const Bitboard turned = flipsOf(bit, mover, opponent);
    const int own = bitCount(turned) + 1;
    const Sides after = afterMove(mover, opponent, bit, turned);
    best = std::max(
        best, ply == kMaxPly ? own : own - discGainValue(ply + 1, after.opponent, after.mover));
  }
  if (moves == 0 && ply < kMaxPly) return -discGainValue(ply + 1, opponent, mover);
  return best;
}

// The position of a random game with `empties` empty squares left, the side
// to move first; nothing if the game ended before.
std::optional<Sides> randomEndgame(std::mt19937& random, int empties) {
  Sides sides{0x0000000810000000ULL, 0x0000001008000000ULL};
  while (bitCount(~(sides.mover | sides.opponent)) > empties) {
    Bitboard moves = legalMoves(sides.mover, sides.opponent);
    if (moves == 0) {
      if (legalMoves(sides.opponent, sides.mover) == 0) return std::nullopt;
      sides = {sides.opponent, sides.mover};
      continue;
    }
    for (int skip = static_cast<int>(random() % static_cast<unsigned>(bitCount(moves))); skip > 0;
         --skip)
      moves &= moves - 1;
    const int bit = lowestBit(moves);
    const Sides after =
        afterMove(sides.mover, sides.opponent, bit, flipsOf(bit, sides.mover, sides.opponent));
    sides = {after.opponent, after.mover};
  }
  return sides;
}

TEST(DiscGainBound, IsNeverBelowTheValue) {
  std::mt19937 random(2024);
  int tight = 0;
  for (int game = 0; game < 400; ++game) {
    const int empties = 1 + game % 7;
    const std::optional<Sides> sides = randomEndgame(random, empties);
    if (!sides) continue;
    const Bitboard empty = ~(sides->mover | sides->opponent);
    for (int ply = kMaxPly - empties - 2; ply <= kMaxPly; ++ply) {
      const int value = discGainValue(ply, sides->mover, sides->opponent);
      const int bound = mostDiscGain(ply, sides->opponent, empty);
      ASSERT_LE(value, bound) << "ply " << ply << " empties " << empties;
      if (value == bound) ++tight;
    }
  }
  // The bound is reached, not only held: it is as tight as its terms allow.
  EXPECT_GT(tight, 0);
}

}  // namespace
}  // namespace morvo
