/*
 * Checks games in GGF by reading each next to a plain transcript and comparing the two results,
 * and by writing the game out and reading it again. Both forms go in through readGameText, which
 * tells them apart by itself. Refused texts are compared by their exact message, and one game
 * opened by the computer is compared with its full GGF text.
 */
#include "engine/ggf_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_text.h"

namespace morvo {
namespace {

// '*' is a dark disc and 'O' a light one; the last mark is the side to move.
const std::string kStart =
    "BO[8 ---------------------------O*------*O--------------------------- *]";

struct GgfCase {
  const char* name;
  std::string text;
  std::string sameAs;  // a transcript of the same game, or the error
};

class GgfFormTest : public ::testing::TestWithParam<GgfCase> {};

// Games as servers and programs write them read as their transcripts do.
TEST_P(GgfFormTest, ReadsAsTheSameGame) {
  const GameTextRead ggf = readGameText(GetParam().text);
  const GameTextRead transcript = readGameText(GetParam().sameAs);
  ASSERT_TRUE(ggf.game) << ggf.error;
  ASSERT_TRUE(transcript.game) << transcript.error;
  EXPECT_EQ(*ggf.game, *transcript.game);
  // Compares the optionals themselves, so a written text that cannot be read fails here too,
  // without an absent game being read.
  EXPECT_EQ(readGameText(ggfText(*ggf.game)).game, ggf.game) << ggfText(*ggf.game);
}

// In Server only the square of a move counts: "D6/-1.00/0.21" reads as d6. Bare gives no board,
// and the standard start is taken.
INSTANTIATE_TEST_SUITE_P(
    Forms, GgfFormTest,
    ::testing::Values(
        GgfCase{"Server",
                "(;GM[Othello]PC[NIOS]DT[2003.12.15_13:24:03.MET]PB[ann]PW[bob]RB[2197.01]"
                "RW[2199.72]TI[05:00//02:00]TY[8]RE[+0.000]" +
                    kStart + "B[F5//0.01]W[D6/-1.00/0.21]B[C3//1.5]W[D3];)",
                "f5d6c3d3"},
        GgfCase{"Bare", "(;GM[Othello]B[f5]W[d6];)", "f5d6"},
        GgfCase{"Blanks", "  \n(;GM[Othello] TY[8]\n" + kStart + "\n B[f5] W[d6] ;)\n", "f5d6"}),
    [](const auto& param) { return param.param.name; });

class BadGgfTest : public ::testing::TestWithParam<GgfCase> {};

TEST_P(BadGgfTest, IsRefusedWithItsReason) {
  const GameTextRead read = readGameText(GetParam().text);
  EXPECT_FALSE(read.game.has_value());
  EXPECT_EQ(read.error, GetParam().sameAs);
}

// Faults in play carry the same wording as in a transcript, with "GGF: " before it. WrongSide can
// arise because GGF names the side of each move: after B[f5] light is to move, so B[d6]
// contradicts the board.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BadGgfTest,
    ::testing::Values(
        GgfCase{"NotOthello", "(;GM[Go]B[f5];)", "GGF: not an Othello game: GM[Go]"},
        GgfCase{"TenByTen", "(;GM[Othello]TY[10]B[f5];)", "GGF: not an 8x8 board: TY[10]"},
        GgfCase{"Unended", "(;GM[Othello]B[f5]", "GGF: no ';)' at the end of the game"},
        GgfCase{"BadBoard", "(;GM[Othello]BO[8 ---- *];)",
                "GGF: BO[8 ---- *]: not 8, a board of 64 squares (-, * and O) and the side to "
                "move"},
        GgfCase{"BadMove", "(;GM[Othello]B[z9];)", "GGF: B[z9]: not a square (a1 to h8) or PA"},
        GgfCase{"IllegalMove", "(;GM[Othello]B[f5]W[a1];)",
                "GGF: move 2, a1: not a legal move for light"},
        GgfCase{"WrongSide", "(;GM[Othello]B[f5]B[d6];)",
                "GGF: move 2, d6: light is to move, not dark"},
        GgfCase{"PassWithAMove", "(;GM[Othello]B[f5]W[PA];)",
                "GGF: pass after move 1: light has a legal move"},
        GgfCase{"NotAProperty", "(;GM[Othello]f5;)", "GGF: not a property NAME[VALUE]: 'f5'"}),
    [](const auto& param) { return param.param.name; });

// A game the computer opened starts from the exchanged start with white (the
// computer) to move.
TEST(GgfText, WritesTheStartAndEveryTurn) {
  PlayedGame opened = computerOpenedGame();
  // Squares are numbered as ten times the row plus the column plus 1: 35 is d3 and 34 is c3.
  opened.moves = {{CELL_COMPUTER, 35}, {CELL_HUMAN, 34}};
  EXPECT_EQ(ggfText(opened),
            "(;GM[Othello]PC[Morvo]TY[8]BO[8 ---------------------------*O------O*------------"
            "--------------- O]W[d3]B[c3];)");
  EXPECT_EQ(readGameText(ggfText(opened)).game, opened);
}

}  // namespace
}  // namespace morvo
