/*
 * Gives the best and session commands awkward input, such as overlong lines, NUL bytes, byte order
 * marks and missing final newlines, and checks the exit status, the message and how much was
 * written before the end. One table serves both commands, with the reader field choosing which of
 * them runs.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/cli/best_command.h"
#include "tools/cli/line_reader.h"
#include "tools/cli/session_command.h"

namespace morvo::cli::testing {
namespace {

// Index 27, counted from 0, is the fourth square of the fourth row, which holds the first of the
// four discs.
constexpr const char* kStartBoard =
    "---------------------------OX------XO---------------------------";

struct LineCase {
  const char* reader;  // "best" or "session"
  std::string input;
  int status;
  const char* errorPart;  // expected in the error output; "" for none
  int outputLines;
};

class LineInputTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineInputTest, EndsWithTheRightStatusAndMessage) {
  const LineCase& c = GetParam();
  std::istringstream in(c.input);
  std::ostringstream out;
  std::ostringstream err;
  const std::string_view level = "amateur";
  const int status = std::string_view(c.reader) == "best"
                         ? runBest(std::span<const std::string_view>(&level, 1), in, out, err)
                         : runSession(in, out, err);
  EXPECT_EQ(status, c.status);
  // An empty errorPart demands an empty error stream, as searching for an empty text would succeed
  // on any output.
  if (*c.errorPart == '\0') {
    EXPECT_EQ(err.str(), "");
  } else {
    EXPECT_NE(err.str().find(c.errorPart), std::string::npos) << err.str();
  }
  const std::string text = out.str();
  // The session writes a board at start-up, so f5 and d3 make 3 lines, and a failure on the second
  // command leaves 2.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.outputLines) << text;
}

// One character over the limit, the shortest line that has to be refused.
const std::string kLongLine(kMaxLineLength + 1, 'd');
// What some editors put at the start of a UTF-8 file.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// A byte order mark is accepted at the very start of the input but makes a later line invalid. An
// overlong comment is skipped by best, while 20000 spaces before a command still count towards the
// limit. Literals with a NUL pass their length, as they would otherwise end there. The board with
// too few discs has 29 + 2 + 33 = 64 cells, so its length is not what fails.
INSTANTIATE_TEST_SUITE_P(
    BestAndSession, LineInputTest,
    ::testing::Values(
        LineCase{"best", std::string(kStartBoard), 0, "", 1},
        LineCase{"best", std::string(kStartBoard) + "\n" + kStartBoard, 0, "", 2},
        LineCase{"best", "# " + kLongLine + "\n" + kStartBoard + "\n", 0, "", 1},
        LineCase{"best", kLongLine + "\n" + kStartBoard + "\n", 2,
                 "line 1: line longer than 8192 characters: 'dddd", 0},
        LineCase{
            "best", std::string(kStartBoard) + "\n" + std::string(30, '\0') + "\n", 2,
            "line 2: not a board of 64 characters X, O and -, then optionally the side to move "
            "(X or O) and a ';' or '#' comment: '??????",
            1},
        LineCase{"best", std::string("---\0", 4) + kStartBoard, 2, "line 1: not a board", 0},
        LineCase{"best", std::string(29, '-') + "XO" + std::string(33, '-'), 2,
                 "line 1: a board with fewer than 4 discs", 0},
        LineCase{"best", kByteOrderMark + kStartBoard + " O ; from an editor\n", 0, "", 1},
        LineCase{"best", kByteOrderMark + "# comment\n" + kStartBoard, 0, "", 1},
        LineCase{"best", std::string(kStartBoard) + "\n" + kByteOrderMark + kStartBoard, 2,
                 "line 2: not a board", 1},
        LineCase{"session", "f5\nd3", 0, "", 3},
        LineCase{"session", kByteOrderMark + "f5\nd3", 0, "", 3},
        LineCase{"session", "f5\n" + kByteOrderMark + "d3", 2, "line 2: unknown command", 2},
        LineCase{"session", "f5\n\r\n  # note\nd3\r\n", 0, "", 3},
        LineCase{"session", "f5\n" + kLongLine, 2, "line 2: line longer than 8192", 2},
        LineCase{"session", std::string("f5\0\n", 4), 2, "line 1: unknown command", 1},
        LineCase{"session", "f5\n" + std::string(20000, ' ') + "d3\n", 2, "line 2: line longer",
                 2}));

}  // namespace
}  // namespace morvo::cli::testing
