// The snapshot a view is shown: each cell's disc, or for an empty square the
// hint flag of the record's last redraw.

#include "engine/board_snapshot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/board_fixtures.h"

namespace morvo {
namespace {

// Checks the snapshot against an expected text of 64 characters, once as a whole and once cell by
// cell. Each case builds a record from a board text, sets hint flags by hand and then takes the
// snapshot, so the flags are in place before they are read. The function here turns a character of
// the expected text into the cell value, which lets one string serve both comparisons.
CellShown cellOf(char shown) {
  switch (shown) {
    case 'X': return CellShown::Dark;
    case 'O': return CellShown::Light;
    case '+': return CellShown::Hint;
    default: return CellShown::Empty;
  }
}

// Joins the rows without separators, so eight rows of eight characters give the 64 that a board
// text needs; the lengths are not checked here.
std::string rows(std::initializer_list<const char*> eightRows) {
  std::string text;
  for (const char* row : eightRows) text += row;
  return text;
}

TEST(BoardSnapshot, ShowsTheDiscsAndTheHintsOfEmptySquares) {
  struct Case {
    const char* what;
    std::string board;
    std::initializer_list<const char*> hints;  // squares whose flag is set
    bool hintsOff;
    std::string shown;  // X dark, O light, '+' hint, '-' empty
  };
  // In the corner case a1 and h1 hold discs and a8 is empty. All three are flagged, yet only a8
  // may show '+', since a disc wins over its flag.
  const Case cases[] = {
      {"the starting position",
       std::string(test::kStartBoard),
       {"d3", "c4", "f5", "e6"},
       false,
       "-------------------+------+OX------XO+------+-------------------"},
      {"the corners, a flag left on a disc",
       rows({"X------O", "--------", "--------", "--------", "--------", "--------", "--------",
             "-------X"}),
       {"a1", "h1", "a8"},
       false,
       rows({"X------O", "--------", "--------", "--------", "--------", "--------", "--------",
             "+------X"})},
      {"the dots switched off",
       std::string(test::kStartBoard),
       {},
       true,
       std::string(test::kStartBoard)},
      {"a full board",
       std::string(32, 'X') + std::string(32, 'O'),
       {"e5"},
       false,
       std::string(32, 'X') + std::string(32, 'O')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRecord rec = test::recordWithBoard(c.board);
    rec.hintsOff = c.hintsOff ? 1 : 0;
    for (const char* name : c.hints) {
      const int square = test::square(name);
      rec.hint[hintIndex(squareRow(square), squareCol(square))] = 1;
    }
    const BoardSnapshot snapshot = snapshotOf(rec);
    EXPECT_EQ(shownBoardText(snapshot), c.shown);
    // The flag for the dots is checked by itself, because the case with the dots off has no hint
    // set and its text would look the same either way.
    EXPECT_EQ(snapshot.hintsShown, !c.hintsOff);
    for (int row = 1; row <= 8; ++row) {
      for (int col = 1; col <= 8; ++col) {
        // The text runs row by row from 0 while rows and columns count from 1: row 3, column 4
        // reads character 8 * 2 + 3 = 19, which is d3.
        EXPECT_EQ(snapshot.at(row, col), cellOf(c.shown[8 * (row - 1) + (col - 1)]))
            << "row " << row << ", column " << col;
      }
    }
  }
}

}  // namespace
}  // namespace morvo
