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

struct BadSessionCase {
  const char* name;
  std::string_view input;
  const char* badLine;
};

TEST(Session, TakesALevelPartedFromItsNameByAnyBlankSpace) {
  for (const char* line : {"level master", "level   master", "level\tmaster", "level \t master"}) {
    const CommandRun run = runWith(std::string(line) + "\n");
    EXPECT_EQ(run.status, 0) << line << ": " << run.err;
    ASSERT_EQ(run.lines.size(), 2u) << line;
    EXPECT_TRUE(run.lines[1].ends_with("|Master")) << line << ": " << run.lines[1];
  }
  for (const char* line : {"levelmaster", "level", "level\t"}) {
    EXPECT_EQ(runWith(std::string(line) + "\n").status, 2) << line;
  }
}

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
