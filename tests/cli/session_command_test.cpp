#include "tools/cli/session_command.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command_run.h"

namespace morvo::cli {
namespace {

constexpr const char* kStartLine =
    "-------------------+------+OX------XO+------+-------------------|Morvo: 2|You: 2||Amateur";

CommandRun runWith(const std::string& input) { return runCommand(runSession, input); }

TEST(Session, PrintsTheStartThenOneStateLinePerCommand) {
  const CommandRun run = runWith("# a comment\n\nd3\nc3\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0], kStartLine);
  EXPECT_EQ(run.lines[1].substr(0, 64),
            std::string("-------------------X-------XX-----OOO----+++++------------------"));
  EXPECT_EQ(run.lines[1].substr(64), "|Morvo: 3|You: 3||Amateur");
  EXPECT_EQ(run.lines[2], run.lines[1]) << "c3 is not a legal move there";
}

TEST(Session, TakesSquaresInEitherCase) {
  const std::string lower = "d3\nc5\nh8\n";
  EXPECT_EQ(runWith("D3\nc5\nH8\n").lines, runWith(lower).lines);
  EXPECT_EQ(runWith("PASS\n").status, 2) << "only squares: the commands are lower case";
}

TEST(Session, ShowsTheMessageBoxBeforeTheStateLine) {
  const CommandRun run = runWith("d3\nswap\n");
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_EQ(run.lines[2], "message: Click on New Game first...");
  EXPECT_EQ(run.lines[3], run.lines[1]);
}

TEST(Session, MenuCommands) {
  const CommandRun run = runWith("d3\nlevel grandmaster\nnew\nswap\npass\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 6u);
  EXPECT_TRUE(run.lines[2].ends_with("|Grand Master"));
  EXPECT_EQ(run.lines[3],
            "-------------------+------+OX------XO+------+-------------------"
            "|Morvo: 2|You: 2|               |Grand Master");
  EXPECT_TRUE(run.lines[4].ends_with("|Morvo: 4|You: 1|               |Grand Master"));
  EXPECT_EQ(run.lines[5], run.lines[4]) << "Pass does nothing while the human can move";
}

// At Grand Master these moves bring Morvo to a pass while the human can
// still play b1: the board then shows the human's moves, and Pass is not
// taken.
TEST(Session, AfterMorvosPassTheHumansMovesAreShown) {
  std::string input = "level grandmaster\n";
  for (const char* move :
       {"d3", "e6", "f6", "c3", "c4", "f4", "c2", "b3", "a4", "b5", "a2", "e7", "f2", "e2", "e1",
        "b2", "c8", "g5", "c7", "h4", "f8", "h7", "a8", "h2", "g7", "g2", "d8", "g1", "g8", "a7"}) {
    input += move;
    input += '\n';
  }
  const CommandRun run = runWith(input + "pass\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 33u);
  const std::string& afterPass = run.lines[31];
  EXPECT_EQ(afterPass.substr(0, 8), "O+OOOOXO") << afterPass;
  EXPECT_EQ(run.lines[32], afterPass) << "Pass is refused while b1 is legal";
}

TEST(Session, UndoTakesBackTheMoveWithItsAnswerAndRedoPlaysItAgain) {
  const CommandRun run = runWith("d3\nundo\nundo\nredo\nredo\nnew\nundo\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 8u);
  EXPECT_EQ(run.lines[2], kStartLine);
  EXPECT_EQ(run.lines[3], kStartLine) << "nothing more to take back";
  EXPECT_EQ(run.lines[4], run.lines[1]);
  EXPECT_EQ(run.lines[5], run.lines[1]) << "nothing more to redo";
  EXPECT_EQ(run.lines[6].substr(0, 64), std::string(kStartLine).substr(0, 64));
  EXPECT_EQ(run.lines[7].substr(0, 64), run.lines[1].substr(0, 64)) << "New Game taken back";
}

struct BadSessionCase {
  const char* name;
  std::string_view input;
  const char* badLine;
};

class BadSessionInput : public testing::TestWithParam<BadSessionCase> {};

TEST_P(BadSessionInput, IsReportedWithItsLineNumberAfterTheEarlierAnswers) {
  const CommandRun run = runWith(std::string(GetParam().input));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.lines.size(), 2u) << "start-up and the command before the bad one";
  EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().badLine), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BadSessionInput,
    testing::Values(BadSessionCase{"unknownCommand", "d3\n# note\nresign\n", "resign"},
                    BadSessionCase{"offTheBoard", "d3\n\ni9\n", "i9"},
                    BadSessionCase{"unknownLevel", "new\n\nlevel novice\nd3\n", "level novice"},
                    BadSessionCase{"nulByte", std::string_view("d3\n\nd\0003\n", 8), "d?3"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace morvo::cli
