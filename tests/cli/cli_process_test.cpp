// Runs the morvo-cli program itself, for what only a whole process shows:
// the options, the exit status and standard output against standard error.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct ProcessRun {
  int status;
  std::string out;
};

ProcessRun runCli(const std::string& arguments, const std::string& input) {
  const std::string command = std::string("printf '%b' '") + input + "' | " + MORVO_CLI_PATH + " " +
                              arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ProcessRun run{-1, {}};
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.out += buffer.data();
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(CliProcess, HelpAndVersionAnswerOnStandardOutput) {
  const ProcessRun help = runCli("--help", "");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("best LEVEL"), std::string::npos);
  EXPECT_NE(help.out.find("session"), std::string::npos);
  const ProcessRun version = runCli("--version", "");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("morvo-cli ", 0), 0u) << version.out;
}

// --help or -h anywhere after a command prints that command's own usage, on
// standard output, and runs nothing.
TEST(CliProcess, EachCommandsHelpIsItsOwnUsage) {
  struct Case {
    const char* arguments;
    const char* usage;    // the first line
    const char* mention;  // one of the command's own options or words
  };
  const Case cases[] = {
      {"best --help", "usage: morvo-cli best LEVEL [--reference]", "--values"},
      {"best grandmaster --stats -h", "usage: morvo-cli best LEVEL [--reference]", "--stats"},
      {"session --help", "usage: morvo-cli session\n", "message: TEXT"},
      {"gtp --help", "usage: morvo-cli gtp [--level LEVEL] [--threads N]", "--threads N"},
      {"gtp --level master -h", "usage: morvo-cli gtp [--level LEVEL]", "morvo-level"},
      {"match --help", "usage: morvo-cli match --opponent", "--move-time SECONDS"},
      {"match --games 3 --help", "usage: morvo-cli match --opponent", "--games N"},
  };
  for (const Case& c : cases) {
    const ProcessRun run = runCli(c.arguments, "d3\\n");
    EXPECT_EQ(run.status, 0) << c.arguments;
    EXPECT_EQ(run.out.rfind(c.usage, 0), 0u) << c.arguments << ": " << run.out;
    EXPECT_NE(run.out.find(c.mention), std::string::npos) << c.arguments << ": " << run.out;
    EXPECT_EQ(run.out.find("commands:"), std::string::npos) << c.arguments << ": " << run.out;
  }
}

TEST(CliProcess, MissingOrUnknownCommandsExitWithStatus2) {
  for (const char* arguments : {"", "play", "session extra", "best"}) {
    const ProcessRun run = runCli(arguments, "");
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_TRUE(run.out.empty()) << arguments << ": " << run.out;
  }
}

TEST(CliProcess, AnswersBeforeABadLineStayAnswered) {
  const std::string start = "---------------------------XO------OX---------------------------";
  const ProcessRun run = runCli("best amateur", start + "\\n" + start + "\\nnot a board\\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out.size(), 6u) << run.out;
}

TEST(CliProcess, SessionWithoutAFinalNewline) {
  const ProcessRun run = runCli("session", "d3");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

}  // namespace
