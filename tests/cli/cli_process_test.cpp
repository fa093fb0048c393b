// Runs the morvo-cli program itself, for what only a whole process shows:
// the options, the exit status and standard output against standard error.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Reads `fd` until `lines` newlines have come or it closes.
std::string readLines(int fd, int lines) {
  std::string text;
  char c = 0;
  while (lines > 0 && read(fd, &c, 1) == 1) {
    text += c;
    if (c == '\n') --lines;
  }
  return text;
}

// Once the first line is answered, Ctrl+C reaches the solve of the second,
// a long one: it ends there, with a message, the third line unread.
TEST(CliProcess, InterruptEndsTheSolveUnderWay) {
  const std::string input =
      "O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X-------- X\n"
      "---XXX----OOOX----OOOXX--OOOOXXX--OOOOXX--OXOXXX--XXOO---XXXX-O- X\n"
      "O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X-------- X\n";
  int in[2];
  int out[2];
  int err[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(err), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    execl(MORVO_CLI_PATH, MORVO_CLI_PATH, "solve", "--threads", "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int fd : {in[0], out[1], err[1]}) close(fd);
  ASSERT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(in[1]);
  EXPECT_EQ(readLines(out[0], 1), "a2 +38\n");
  kill(child, SIGINT);
  const std::string rest = readLines(out[0], 1);
  const std::string message = readLines(err[0], 1);
  int status = 0;
  waitpid(child, &status, 0);
  close(out[0]);
  close(err[0]);
  EXPECT_TRUE(rest.empty()) << rest;
  EXPECT_EQ(message, "morvo-cli: line 2: solve stopped by an interrupt\n");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);
}

}  // namespace
