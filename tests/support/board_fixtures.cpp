/*
 * Builds game records from board text for the tests, reporting bad text as a failure of the
 * calling test.
 */
#include "board_fixtures.h"

#include <gtest/gtest.h>

#include "engine/computer_turn.h"
#include "engine/position_text.h"

namespace morvo::test {

GameRecord recordWithBoard(std::string_view board) {
  GameRecord rec{};
  EXPECT_TRUE(readBoard(board, rec)) << board;
  countDiscs(rec);
  return rec;
}

GameRecord searchRecord(std::string_view board, Level level) {
  GameRecord rec = recordWithBoard(board);
  setUpSearchPosition(rec, level);
  return rec;
}

int square(std::string_view name) {
  const auto index = squareFromName(name);
  EXPECT_TRUE(index.has_value()) << name;
  // EXPECT_TRUE doesn't stop the test, so a bad name still needs a value to return.
  return index.value_or(0);
}

}  // namespace morvo::test
