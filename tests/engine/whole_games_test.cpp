/*
 * Plays seeded random games to their end and checks both the record and what the view shows. A
 * callback given to playRandomGame runs expectConsistentRecord on the game's record between
 * commands, and the final labels are then compared with the disc counts of that record. The suite
 * is instantiated for two levels, with six seeds each.
 */
#include <gtest/gtest.h>

#include "engine/position_text.h"
#include "engine/texts.h"
#include "tests/support/random_games.h"

namespace morvo {
namespace {

void expectConsistentRecord(const GameRecord& rec) {
  GameRecord counted = rec;
  countDiscs(counted);
  ASSERT_EQ(counted.computerDiscs, rec.computerDiscs);
  ASSERT_EQ(counted.humanDiscs, rec.humanDiscs);
  // Four discs stand at the start and each move adds exactly one, while turning discs changes only
  // their owner. After two moves, 3 and 3 discs make 2 + 4.
  ASSERT_EQ(rec.computerDiscs + rec.humanDiscs, rec.moveNumber + 4);
  // Rows and columns 0 and 9 frame the 8 by 8 board; a move that wrote outside the playable
  // squares would show here.
  for (int i = 0; i <= 9; ++i) {
    for (int square :
         {squareIndex(0, i), squareIndex(9, i), squareIndex(i, 0), squareIndex(i, 9)}) {
      ASSERT_EQ(rec.board[square], CELL_BORDER);
    }
  }
}

std::string expectedResult(const GameRecord& rec) {
  if (rec.computerDiscs > rec.humanDiscs) return kComputerWins;
  if (rec.computerDiscs < rec.humanDiscs) return kHumanWins;
  return kTie;
}

class WholeGames : public testing::TestWithParam<Level> {};

TEST_P(WholeGames, PlayToTheEndThroughTheCommands) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    test::RecordingView view;
    OthelloGame game(view);
    game.start();
    game.applyLevel(GetParam());
    if (seed % 2 == 0) game.onSwapSides();
    test::playRandomGame(game, view, seed,
                         [](const OthelloGame& g) { expectConsistentRecord(g.record()); });
    const GameRecord& rec = game.record();
    EXPECT_EQ(view.labels[Label::Result], expectedResult(rec)) << "seed " << seed;
    EXPECT_EQ(view.labels[Label::ComputerScore], "Morvo: " + std::to_string(rec.computerDiscs));
    EXPECT_EQ(view.labels[Label::HumanScore], "You: " + std::to_string(rec.humanDiscs));
    EXPECT_EQ(view.cells.find('+'), std::string::npos) << "no hints once the game is over";
  }
}

INSTANTIATE_TEST_SUITE_P(FastLevels, WholeGames, testing::Values(Level::Amateur, Level::Expert),
                         [](const auto& paramInfo) {
                           return std::string(levelKeyword(paramInfo.param));
                         });

}  // namespace
}  // namespace morvo
