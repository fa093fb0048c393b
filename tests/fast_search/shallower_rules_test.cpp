// The search two plies shallower that previews a deep one, and the one that
// previews the preview: each of their nodes is the deep search's node of the
// same position two or four plies deeper, which is what lets them share one
// table.

#include <gtest/gtest.h>

#include "engine/computer_turn.h"
#include "fast_rules.h"
#include "searcher.h"
#include "tests/support/seeded_positions.h"

namespace morvo {
namespace {

constexpr int kTableLog2Entries = 16;

// C of ply `ply` over the whole range, by a searcher with a fresh table.
int freshlySearched(const FastRules& rules, int ply, Bitboard mover, Bitboard opponent) {
  TranspositionTable table(kTableLog2Entries);
  table.beginSearch();
  EndgameCaches endgameCaches;
  Searcher searcher(rules, table, endgameCaches.forThread(0));
  return searcher.collapsedBest(ply, mover, opponent, -kInfinity, kInfinity);
}

// Every position after a ply-1 move of the midgame positions of seeded
// games at the levels that preview their deep searches, the early game
// (where plies 2 to 4 score moves apart) included.
TEST(ShallowerRules, ANodeIsTheNodeOfTheSamePositionTwoOrFourPliesDeeper) {
  int compared = 0;
  for (Level level : {Level::Master, Level::GrandMaster}) {
    const std::vector<SeededPosition> positions = seededGamePositions(level, 5);
    for (std::size_t i = 0; i < positions.size(); i += 4) {
      const GameRecord rec = searchRecordOf(positions[i]);
      const FastRules rules = fastRulesOf(rec);
      if (rules.discGainsOnly || rules.deepestPly < 8) continue;
      const FastRules shallower = shallowerRules(rules);
      const FastRules shallowest = shallowerRules(shallower);
      const BitPosition position = bitPositionOf(rec);
      for (Bitboard moves = legalMoves(position.computer, position.human) & rules.candidates; moves;
           moves &= moves - 1) {
        const int bit = lowestBit(moves);
        const Sides after = afterMove(position.computer, position.human, bit,
                                      flipsOf(bit, position.computer, position.human));
        for (int ply : {2, 3}) {
          const Bitboard mover = ply == 2 ? after.opponent : after.mover;
          const Bitboard opponent = ply == 2 ? after.mover : after.opponent;
          EXPECT_EQ(freshlySearched(shallower, ply, mover, opponent),
                    freshlySearched(rules, ply + kShallowerPlies, mover, opponent))
              << positions[i].board << " " << levelKeyword(level) << " move "
              << positions[i].moveNumber << " ply " << ply;
          EXPECT_EQ(freshlySearched(shallowest, ply, mover, opponent),
                    freshlySearched(rules, ply + 2 * kShallowerPlies, mover, opponent))
              << positions[i].board << " " << levelKeyword(level) << " move "
              << positions[i].moveNumber << " ply " << ply << ", four plies shallower";
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace morvo
