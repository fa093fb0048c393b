// The verdicts of the ply-1 searches: which bound a move may be refuted
// against, and which move is chosen, whatever order the searches finish in.

#include "root_verdicts.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace morvo {
namespace {

// Each row feeds a fresh RootVerdicts with finished searches in the listed order, then asks for
// the bound of one move or for the chosen move. Index is the move's place in the root order, and
// equal values go to the lower index whatever finishes first. Bounds and choice must follow this
// same rule for the result not to depend on timing.
struct Finished {
  int index;
  int value;
};

struct BoundRow {
  const char* name;
  int moveCount;
  std::vector<Finished> finished;
  int asked;
  std::optional<int> bound;
};

// With 5 at index 0 and 9 at index 3, move 1 gets 5 from the earlier move and 9 - 1 = 8 from the
// later one, as a tie with the later move still wins.
const BoundRow kBoundRows[] = {
    {"nothing finished", 3, {}, 1, std::nullopt},
    {"the move itself does not count", 3, {{1, 7}}, 1, std::nullopt},
    {"an earlier move bounds at its value", 3, {{0, 7}}, 2, 7},
    {"a later move bounds one below its value", 3, {{2, 7}}, 0, 6},
    {"the larger of the two bounds", 4, {{0, 5}, {3, 9}}, 1, 8},
    {"an earlier equal value wins over a later one", 4, {{0, 9}, {3, 9}}, 1, 9},
    {"negative values", 3, {{0, -40}, {2, -30}}, 1, -31},
};

TEST(RootVerdicts, BoundIsTheBestFinishedValueThatAMoveMustBeat) {
  for (const BoundRow& row : kBoundRows) {
    RootVerdicts verdicts(row.moveCount);
    for (const Finished& f : row.finished) verdicts.recordExact(f.index, f.value);
    EXPECT_EQ(verdicts.boundFor(row.asked), row.bound) << row.name;
  }
}

struct ChoiceRow {
  const char* name;
  int moveCount;
  std::vector<Finished> finished;  // in the order the searches finish
  std::optional<int> chosen;
};

// In the last row moves 0 and 2 are never recorded, and move 1 beats move 3 at 6 each.
const ChoiceRow kChoiceRows[] = {
    {"no move", 0, {}, std::nullopt},
    {"the only move", 1, {{0, -5}}, 0},
    {"the highest value", 3, {{0, 1}, {1, 4}, {2, 3}}, 1},
    {"the first of equal values, finished last", 3, {{2, 4}, {1, 4}, {0, 2}}, 1},
    {"moves refuted against a bound have no value", 4, {{3, 6}, {1, 6}}, 1},
};

TEST(RootVerdicts, ChosenIsTheFirstMoveWithTheHighestValue) {
  for (const ChoiceRow& row : kChoiceRows) {
    RootVerdicts verdicts(row.moveCount);
    for (const Finished& f : row.finished) verdicts.recordExact(f.index, f.value);
    EXPECT_EQ(verdicts.chosen(), row.chosen) << row.name;
  }
}

}  // namespace
}  // namespace morvo
