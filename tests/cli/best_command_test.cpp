/*
 * Runs the command that picks a move for each board line inside the test process, with string
 * streams in place of the standard ones. Few answers are written down here: most checks compare
 * one run with another that must agree, such as the reference engine, the board with its colours
 * exchanged or another thread count. The two parameterised suites cover the side named after a
 * board and the input that is refused with status 2.
 */
#include "tools/cli/best_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_run.h"
#include "engine/fast/fast_search.h"

namespace morvo::cli {
namespace {

// A board is 64 characters, here 27 empty squares, XO, six empty, OX and 27 empty. X is dark and O
// is light, the computer's colour, and a line that names no side is answered for O.
constexpr const char* kStart = "---------------------------XO------OX---------------------------";
// O's one disc is in a corner and the two empty squares touch it. A disc placed on either has no X
// between it and the corner to turn, so O has no move.
constexpr const char* kComputerMustPass =
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX-XXXXXX-O";

CommandRun runWith(std::vector<std::string_view> args, const std::string& input) {
  return runCommand([&](std::istream& in, std::ostream& out,
                        std::ostream& err) { return runBest(args, in, out, err); },
                    input);
}

TEST(Best, AnswersEachPositionOnItsOwnLine) {
  // Five lines go in and three answers come out: the comment line and the empty line are skipped,
  // and the last board counts although no newline ends it.
  const std::string input = std::string("# positions\n\n") + kStart + "  # trailing words\n" +
                            kComputerMustPass + "\n" + kStart;
  const CommandRun run = runWith({"amateur"}, input);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[1], "pass");
  // The same position must get the same answer whatever came between; the square itself is not
  // fixed here, only that it is two characters long.
  EXPECT_EQ(run.lines[0], run.lines[2]);
  EXPECT_EQ(run.lines[0].size(), 2u);
  EXPECT_EQ(runWith({"amateur", "--reference"}, input).lines, run.lines);
}

// The start with the colours exchanged: a board on which the computer, light,
// stands where dark stands at the start.
constexpr const char* kStartExchanged =
    "---------------------------OX------XO---------------------------";
constexpr const char* kDarkMustPass =
    "OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO-OOOOOO-X";

struct SideToMoveCase {
  const char* name;
  std::string line;
  std::string sameAs;  // a line without a side to move that gets the same answer
};

class SideToMove : public testing::TestWithParam<SideToMoveCase> {};

// With --values the comparison covers the value of each move as well as the choice, so a search
// for the wrong side is less likely to pass by landing on the same square.
TEST_P(SideToMove, IsAnsweredForTheSideNamed) {
  for (std::string_view level : {"amateur", "grandmaster"}) {
    const CommandRun run = runWith({level, "--values"}, GetParam().line + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines, runWith({level, "--values"}, GetParam().sameAs).lines) << level;
  }
}

// X to move on the start equals O to move on the exchanged board, because the O discs there stand
// where the X discs do here. Text after a semicolon or a # is ignored, so ";X" names no side and
// the line is answered for O.
INSTANTIATE_TEST_SUITE_P(
    Lines, SideToMove,
    testing::Values(
        SideToMoveCase{"lightNamed", std::string(kStart) + " O", kStart},
        SideToMoveCase{"darkNamed", std::string(kStart) + " X", kStartExchanged},
        SideToMoveCase{"darkWithOperations", std::string(kStart) + " X; G8:+18;", kStartExchanged},
        SideToMoveCase{"tabAndComment", std::string(kStart) + "\tO # from a book", kStart},
        SideToMoveCase{"commentOnly", std::string(kStart) + ";X", kStart},
        SideToMoveCase{"darkNamedMustPass", std::string(kDarkMustPass) + " X", kComputerMustPass}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Best, StatsFollowTheSquare) {
  const CommandRun run = runWith({"--stats", "expert"}, std::string(kStart) + "\n");
  ASSERT_EQ(run.lines.size(), 1u);
  std::istringstream fields(run.lines[0]);
  std::string square;
  // Starting at -1 makes a field that was not reached fail its check. Zero microseconds is
  // allowed, since a search may take less than one.
  long long scans = -1, evals = -1, micros = -1;
  fields >> square >> scans >> evals >> micros;
  EXPECT_EQ(square, runWith({"expert"}, kStart).lines.at(0));
  EXPECT_GT(scans, 0);
  EXPECT_GT(evals, 0);
  EXPECT_GE(micros, 0);
  // Reading the last number reaches the end of the line only if nothing follows it, so a fifth
  // field or a trailing space would fail here.
  EXPECT_TRUE(fields.eof());
}

TEST(Best, ValuesListEveryPlyOneMoveAfterTheChoice) {
  const std::string input = std::string(kStart) + "\n" + kComputerMustPass + "\n";
  const CommandRun run = runWith({"grandmaster", "--values"}, input);
  ASSERT_EQ(run.lines.size(), 2u);
  // A pass has no moves to value, so the line is the word alone even with --values.
  EXPECT_EQ(run.lines[1], "pass");
  std::istringstream fields(run.lines[0]);
  std::string chosen, entry, firstBest;
  fields >> chosen;
  int best = -1000000, entries = 0;
  while (fields >> entry) {
    // An entry is a two-character square, a colon and a value, which puts the colon at index 2;
    // std::stoi takes the value with or without a sign.
    const std::size_t colon = entry.find(':');
    ASSERT_EQ(colon, 2u) << entry;
    const int value = std::stoi(entry.substr(colon + 1));
    // The strict comparison keeps the first of several equal values, so the test also fixes how
    // ties are broken: the choice must be the earliest best entry in the printed order.
    if (value > best) {
      best = value;
      firstBest = entry.substr(0, colon);
    }
    ++entries;
  }
  EXPECT_EQ(entries, 4) << "the four legal moves of the start";
  EXPECT_EQ(chosen, firstBest) << run.lines[0];
  EXPECT_EQ(runWith({"grandmaster", "--values", "--reference"}, input).lines, run.lines);
}

// Heavy positions of seeded games, a middle game and an endgame: the answers
// and the values do not depend on the thread count.
TEST(Best, AnswersAlikeOnAnyThreadCount) {
  const std::string input =
      "----------X-XO---XX-OOX-XXXOXXX---XXXOXXOOXXXOO--XO-XXO----O--X-\n"
      "-XXXOOOO--XOXOXO-XXXXXOOXXXXOOOO-XXXOOOX-XXXOXXX--XXXX-----XXX--\n";
  // The run on one thread is the yardstick. Whole lines are compared, so a difference in any value
  // shows even where the chosen square stays the same.
  const CommandRun oneThread = runWith({"grandmaster", "--values", "--threads", "1"}, input);
  ASSERT_EQ(oneThread.status, 0) << oneThread.err;
  ASSERT_EQ(oneThread.lines.size(), 2u);
  for (std::string_view threads : {"2", "8"}) {
    EXPECT_EQ(runWith({"grandmaster", "--threads", threads, "--values"}, input).lines,
              oneThread.lines)
        << threads << " threads";
  }
  setSearchThreadCount(0);
}

TEST(Best, RefusesABadThreadCountOrASecondLevelNamingIt) {
  // A missing number and a bad one get different messages, and only the second quotes what was
  // given. A second level is refused even when it repeats the first or comes after an option.
  const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
      {{"amateur", "--threads"}, "--threads needs a number from 1 to 8\n"},
      {{"amateur", "--threads", "0"}, "--threads needs a number from 1 to 8, not '0'\n"},
      {{"--threads", "9", "amateur"}, "--threads needs a number from 1 to 8, not '9'\n"},
      {{"amateur", "amateur"}, "a second LEVEL 'amateur' (one level only)\n"},
      {{"amateur", "--values", "master"}, "a second LEVEL 'master' (one level only)\n"}};
  for (const auto& [args, message] : cases) {
    const CommandRun run = runWith(args, kStart);
    EXPECT_EQ(run.status, 2);
    // The input holds a valid board, so an empty output shows that the arguments are refused
    // before any position is answered.
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(run.err, "morvo-cli best: " + message);
  }
}

// `answered` counts the lines printed before the bad one was met: positions already answered stay
// on the output.
struct BadBestCase {
  const char* name;
  std::vector<std::string_view> args;
  std::string input;
  const char* expectedInError;
  std::size_t answered;
};

class BadBestInput : public testing::TestWithParam<BadBestCase> {};

TEST_P(BadBestInput, IsReportedAndStopsWithStatus2) {
  const BadBestCase& c = GetParam();
  const CommandRun run = runWith(c.args, c.input);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.lines.size(), c.answered);
  EXPECT_NE(run.err.find(c.expectedInError), std::string::npos) << run.err;
  // The first newline found must be the last character, which makes the message exactly one line,
  // ended properly.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadBestInput,
    testing::Values(
        BadBestCase{"shortLine", {"amateur"}, std::string(kStart) + "\nXO-\n", "line 2", 1},
        BadBestCase{"badCharacter", {"amateur"}, std::string(kStart, 63) + "x\n", "line 1", 0},
        BadBestCase{"fewerThanFourDiscs",
                    {"master"},
                    std::string("\n").append(61, '-').append("XOX\n"),
                    "line 2: a board with fewer than 4 discs",
                    0},
        BadBestCase{"unknownLevel", {"novice"}, kStart, "novice", 0},
        BadBestCase{"missingLevel", {"--stats"}, kStart, "missing LEVEL", 0},
        BadBestCase{"65Characters", {"amateur"}, std::string(kStart) + "-", "line 1", 0},
        BadBestCase{"gluedSide", {"amateur"}, std::string(kStart) + "X", "side to move", 0},
        BadBestCase{"unknownSide", {"amateur"}, std::string(kStart) + " Z", "line 1", 0},
        BadBestCase{"twoSides", {"amateur"}, std::string(kStart) + " X O", "line 1", 0},
        BadBestCase{"trailingWords", {"amateur"}, std::string(kStart) + " trailing", "line 1", 0},
        BadBestCase{"longLine", {"amateur"}, std::string(100000, 'Z'), "...", 0}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace morvo::cli
