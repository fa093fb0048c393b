// Which cells the reply's marks go on: only a computer's move, one light
// disc placed and dark discs turned light, is marked; dots come and go
// unmarked.

#include "engine/reply_marks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/position_text.h"

namespace morvo::test {
namespace {

// A board of empty cells but for `cells`: 'X' dark, 'O' light, '+' a dot.
BoardSnapshot boardWith(const std::map<std::string, char>& cells) {
  // Everything starts empty, so a case lists only the squares that matter to it.
  BoardSnapshot board{};
  board.cells.fill(CellShown::Empty);
  board.hintsShown = true;
  for (const auto& [name, shown] : cells) {
    const int square = squareFromName(name).value_or(0);
    const CellShown cell = shown == 'X'   ? CellShown::Dark
                           : shown == 'O' ? CellShown::Light
                                          : CellShown::Hint;
    // The named square becomes a row and column first, so the test relies on the snapshot's own
    // indexing and not on the order squares are numbered in.
    board.cells[BoardSnapshot::indexOf(squareRow(square), squareCol(square))] = cell;
  }
  return board;
}

// The marks as "square=P" (placed) and "square=T" (turned), in reading order.
std::string marksText(const std::optional<CellMarks>& marks) {
  // No marks at all reads as "none", which keeps it apart from marks that are present but blank on
  // every cell.
  if (!marks) return "none";
  std::string text;
  for (int i = 0; i < kBoardSquares; ++i) {
    if ((*marks)[i] == CellMark::None) continue;
    if (!text.empty()) text += ' ';
    // The cell index counts from 0 along the rows while rows and columns count from 1: index 34
    // gives row 5, column 3, which is c5.
    text += squareName(squareIndex(i / 8 + 1, i % 8 + 1));
    text += (*marks)[i] == CellMark::Placed ? "=P" : "=T";
  }
  return text;
}

struct MarksCase {
  const char* what;
  std::map<std::string, char> before;
  std::map<std::string, char> after;
  const char* marks;
};

// The starting four after the human's d3, which turned d4 dark. It is the board before a reply in
// one case, and the board after the player's own move in another.
const std::map<std::string, char> kAfterD3 = {
    {"d3", 'X'}, {"d4", 'X'}, {"e4", 'X'}, {"d5", 'X'}, {"e5", 'O'}};

class ReplyMarks : public testing::TestWithParam<MarksCase> {};

// Each case compares two whole boards, as the marks are worked out from the difference alone, with
// no move passed in.
TEST_P(ReplyMarks, MarkOnlyTheComputersMove) {
  const MarksCase& c = GetParam();
  EXPECT_EQ(marksText(replyMarks(boardWith(c.before), boardWith(c.after))), c.marks) << c.what;
}

// The "none" cases each break one condition: a dark disc placed, nothing placed, discs removed,
// two light discs placed, or a light disc turned dark. Tests are named by index because the
// descriptions hold spaces and punctuation, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyMarks,
    testing::Values(
        MarksCase{"Morvo's c5, turning d5",
                  kAfterD3,
                  {{"d3", 'X'},
                   {"d4", 'X'},
                   {"e4", 'X'},
                   {"d5", 'O'},
                   {"e5", 'O'},
                   {"c5", 'O'},
                   {"c3", '+'},
                   {"e6", '+'}},
                  "c5=P d5=T"},
        MarksCase{"a reply turning two, the dots gone and come",
                  {{"b1", 'X'}, {"c1", 'X'}, {"d1", 'O'}, {"h8", '+'}},
                  {{"a1", 'O'}, {"b1", 'O'}, {"c1", 'O'}, {"d1", 'O'}, {"g7", '+'}},
                  "a1=P b1=T c1=T"},
        MarksCase{"the player's move",
                  {{"d4", 'O'}, {"e5", 'O'}, {"d5", 'X'}, {"e4", 'X'}},
                  kAfterD3,
                  "none"},
        MarksCase{"only the dots", {{"d4", 'O'}, {"c3", '+'}}, {{"d4", 'O'}, {"f6", '+'}}, "none"},
        MarksCase{
            "a new game", kAfterD3, {{"d4", 'O'}, {"e5", 'O'}, {"d5", 'X'}, {"e4", 'X'}}, "none"},
        MarksCase{"two light discs placed",
                  {{"d4", 'X'}},
                  {{"d4", 'O'}, {"c4", 'O'}, {"e4", 'O'}},
                  "none"},
        MarksCase{"a light disc turned dark",
                  {{"d4", 'X'}, {"e4", 'O'}},
                  {{"d4", 'O'}, {"e4", 'X'}, {"c4", 'O'}},
                  "none"},
        MarksCase{"a placed disc with every direction turned",
                  {{"d4", 'X'}, {"d5", 'X'}, {"e5", 'X'}, {"c4", '+'}},
                  {{"d4", 'O'}, {"d5", 'O'}, {"e5", 'O'}, {"d6", 'O'}},
                  "d4=T d5=T e5=T d6=P"}),
    [](const testing::TestParamInfo<MarksCase>& param) { return std::to_string(param.index); });

}  // namespace
}  // namespace morvo::test
