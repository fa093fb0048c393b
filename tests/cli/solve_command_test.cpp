/*
 * Runs the solve command on lines of board text and checks its answers, its statistics and its
 * error reports. A line holds 64 squares and the side to move, and the answer gives a move and a
 * value seen from that side. A local runWith binds the options and hands the input to runCommand,
 * so a test needs just arguments and text. Bad options stop the command before it answers, whereas
 * a bad line is reported and the lines after it are still solved.
 */
#include "tools/cli/solve_command.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command_run.h"
#include "tools/cli/solve_output.h"

namespace morvo::cli {
namespace {

CommandRun runWith(std::vector<std::string_view> args, const std::string& input) {
  return runCommand([&](std::istream& in, std::ostream& out,
                        std::ostream& err) { return runSolve(args, in, out, err, nullptr); },
                    input);
}

// FFO #40: dark to move, every move's value published.
constexpr const char* kFfo40 = "O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X-------- X";
// Listed from the best value down, so the first entry agrees with the single answer "a2 +38".
constexpr const char* kFfo40Values =
    "A2:+38; C7:+36; D8:+34; B1:+30; C1:+30; G7:+28; D7:+28; C6:+28; F7:+26; A6:+24;";
constexpr const char* kAllDark = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
// a1 empty, dark on b1, light everywhere else: dark cannot move, light takes
// b1 from a1 and the whole board.
constexpr const char* kDarkMustPass =
    "-XOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO";

std::string board(std::string cells, const char* side) { return cells + " " + side; }

struct AnswerCase {
  const char* name;
  std::vector<std::string_view> args;
  std::string line;
  std::string answer;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of a dump of its bytes.
void PrintTo(const AnswerCase& answer, std::ostream* out) { *out << answer.name; }

class SolveAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(SolveAnswers, AreTheExactValuesInTheirForm) {
  const CommandRun run = runWith(GetParam().args, GetParam().line + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0], GetParam().answer);
}

// The same full dark board is worth +64 to X and -64 to O, because values belong to the side to
// move. On the board where dark must pass, light then plays a1, turns b1 and holds all 64 squares:
// that is -64 for X and +64 for O. With --all a pass takes the list form "pass:-64;", but a
// finished game keeps the plain "over" form. Threads and table size may change the work done, not
// the answer.
INSTANTIATE_TEST_SUITE_P(
    Positions, SolveAnswers,
    testing::Values(
        AnswerCase{"bestMove", {}, kFfo40, "a2 +38"},
        AnswerCase{"commentAfterTheSide", {}, std::string(kFfo40) + "; #40 a2:+38", "a2 +38"},
        AnswerCase{"everyMove", {"--all"}, kFfo40, kFfo40Values},
        AnswerCase{"everyMoveOnTwoThreads", {"--all", "--threads", "2"}, kFfo40, kFfo40Values},
        AnswerCase{"smallTable", {"--hash", "1"}, kFfo40, "a2 +38"},
        AnswerCase{"gameOverWon", {}, board(kAllDark, "X"), "over +64"},
        AnswerCase{"gameOverLost", {"--all"}, board(kAllDark, "O"), "over -64"},
        AnswerCase{"pass", {}, board(kDarkMustPass, "X"), "pass -64"},
        AnswerCase{"passWithAll", {"--all"}, board(kDarkMustPass, "X"), "pass:-64;"},
        AnswerCase{"lightTakesTheBoard", {}, board(kDarkMustPass, "O"), "a1 +64"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Solve, StatsAddNodesMicrosecondsAndNodesPerSecond) {
  const CommandRun run = runWith({"--stats"}, std::string(kFfo40) + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 1u);
  std::istringstream words(run.lines[0]);
  std::string move;
  std::string value;
  long long nodes = 0;
  long long micros = 0;
  // Starts at -1 so that a missing fifth field is caught: reading at the end of the line leaves
  // the variable as it was, and the check for at least 0 then fails.
  long long perSecond = -1;
  words >> move >> value >> nodes >> micros >> perSecond;
  EXPECT_EQ(move + " " + value, "a2 +38");
  EXPECT_GT(nodes, 1000);
  EXPECT_GT(micros, 0);
  EXPECT_GE(perSecond, 0);
  // The last number ran up to the end of the line, so nothing follows the five fields.
  EXPECT_TRUE(words.eof());
}

TEST(Solve, BadLinesAreReportedAndTheOthersStillAnswered) {
  const std::string input = std::string("# a file\n") + kFfo40 + "\nnot a board\n" + kFfo40 +
                            " Z\n" + board(kAllDark, "O") + "\n";
  const CommandRun run = runWith({}, input);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.lines, (std::vector<std::string>{"a2 +38", "over -64"}));
  EXPECT_NE(run.err.find("morvo-cli: line 3: not a board"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("morvo-cli: line 4: not a board"), std::string::npos) << run.err;
}

struct BadOptionCase {
  const char* name;
  std::vector<std::string_view> args;
  const char* expectedInError;
};

void PrintTo(const BadOptionCase& option, std::ostream* out) { *out << option.name; }

class BadSolveOptions : public testing::TestWithParam<BadOptionCase> {};

// The input is a board that could be solved, so the empty output shows that the options are
// refused before any line is answered.
TEST_P(BadSolveOptions, AreNamedAndEndWithStatus2) {
  const CommandRun run = runWith(GetParam().args, std::string(kFfo40) + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_NE(run.err.find(GetParam().expectedInError), std::string::npos) << run.err;
}

// A number must fill its whole argument, hence the refusal of "64MB", and the 20-digit size is too
// large for 64 bits, so it must be caught as out of range instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Options, BadSolveOptions,
    testing::Values(BadOptionCase{"unknown", {"--fast"}, "unknown option '--fast'"},
                    BadOptionCase{"aLevel", {"grandmaster"}, "'grandmaster'"},
                    BadOptionCase{"threadsMissing", {"--threads"}, "--threads needs"},
                    BadOptionCase{"threadsZero", {"--threads", "0"}, "not '0'"},
                    BadOptionCase{"hashMissing", {"--hash"}, "--hash needs"},
                    BadOptionCase{"hashZero", {"--hash", "0"}, "not '0'"},
                    BadOptionCase{"hashWords", {"--hash", "64MB"}, "not '64MB'"},
                    BadOptionCase{"hashHuge", {"--hash", "99999999999999999999"}, "from 1 to"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SolveOutput, SignedValues) {
  EXPECT_EQ(signedValue(18), "+18");
  // Zero carries a plus sign too, so every value starts with a sign.
  EXPECT_EQ(signedValue(0), "+0");
  EXPECT_EQ(signedValue(-64), "-64");
}

}  // namespace
}  // namespace morvo::cli
