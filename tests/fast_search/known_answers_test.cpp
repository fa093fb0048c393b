// Both forms of the search against the answers of tests/data: the chosen
// move and every ply-1 value of middle-game positions at each level.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fast/fast_search.h"
#include "engine/position_text.h"
#include "engine/reference_search.h"
#include "tests/support/board_fixtures.h"

namespace morvo {
namespace {

// One line of the file: LEVEL BOARD MOVE VALUES, as the file's header says.
struct KnownAnswer {
  int line;
  std::string level;
  std::string board;
  std::string move;
  std::string values;  // "d3:12 c4:12 f5:-3"
};

std::vector<KnownAnswer> readKnownAnswers() {
  std::ifstream file(MORVO_TEST_DATA_DIR "/midgame_answers.txt");
  std::vector<KnownAnswer> answers;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    KnownAnswer answer{line, {}, {}, {}, {}};
    fields >> answer.level >> answer.board >> answer.move;
    std::getline(fields >> std::ws, answer.values);
    answers.push_back(answer);
  }
  return answers;
}

std::string valuesText(const std::vector<PlyOneValue>& values) {
  std::string text;
  for (const PlyOneValue& v : values) {
    if (!text.empty()) text += ' ';
    text += squareName(v.square) + ':' + std::to_string(v.value);
  }
  return text;
}

std::string moveText(const GameRecord& rec) {
  return rec.chosenSquare == 0 ? "pass" : squareName(rec.chosenSquare);
}

class KnownAnswerTest : public testing::TestWithParam<KnownAnswer> {
 protected:
  GameRecord record() const {
    const std::optional<Level> level = levelFromKeyword(GetParam().level);
    EXPECT_TRUE(level.has_value()) << GetParam().level;
    return test::searchRecord(GetParam().board, level.value_or(Level::Amateur));
  }
};

TEST_P(KnownAnswerTest, TheReferenceFormGivesTheKnownAnswer) {
  GameRecord rec = record();
  const std::vector<PlyOneValue> values = referencePlyOneValues(rec);
  EXPECT_EQ(moveText(rec), GetParam().move);
  EXPECT_EQ(valuesText(values), GetParam().values);
}

TEST_P(KnownAnswerTest, TheFastFormGivesTheKnownAnswer) {
  GameRecord rec = record();
  std::vector<PlyOneValue> values;
  fastSearchBestMove(rec, &values);
  EXPECT_EQ(moveText(rec), GetParam().move);
  EXPECT_EQ(valuesText(values), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(MidgamePositions, KnownAnswerTest, testing::ValuesIn(readKnownAnswers()),
                         [](const testing::TestParamInfo<KnownAnswer>& answer) {
                           return answer.param.level + "_line" + std::to_string(answer.param.line);
                         });

// The file is there and holds a few dozen positions of every level, from
// move 10 to move 50.
TEST(KnownAnswers, CoverEveryLevelInTheMiddleGame) {
  for (Level level : kAllLevels) {
    int positions = 0;
    for (const KnownAnswer& answer : readKnownAnswers()) {
      if (answer.level != levelKeyword(level)) continue;
      const int moveNumber = test::recordWithBoard(answer.board).moveNumber;
      EXPECT_GE(moveNumber, 10) << "line " << answer.line;
      EXPECT_LE(moveNumber, 50) << "line " << answer.line;
      ++positions;
    }
    EXPECT_GE(positions, 24) << levelKeyword(level);
  }
}

}  // namespace
}  // namespace morvo
