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

// `status` is the exit status, or -1 if the shell could not be started or did not exit normally.
struct ProcessRun {
  int status;
  std::string out;
};

// What a shell command line printed on standard output, and its status.
ProcessRun runShell(const std::string& commandLine) {
  FILE* pipe = popen(commandLine.c_str(), "r");
  ProcessRun run{-1, {}};
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.out += buffer.data();
  // pclose waits for the shell. The status of a pipeline is that of its last command, which for
  // runCli is morvo-cli and not the printf that feeds it.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// morvo-cli run with `arguments` on `input`, its streams as `redirections` says.
ProcessRun runCli(const std::string& arguments, const std::string& input,
                  const std::string& redirections = "2>/dev/null") {
  // printf's %b expands backslash escapes, so callers write \\n in C++ for a newline. The input
  // stands between single quotes in the shell and so must not contain one.
  return runShell(std::string("printf '%b' '") + input + "' | " + MORVO_CLI_PATH + " " + arguments +
                  " " + redirections);
}

TEST(CliProcess, HelpAndVersionAnswerOnStandardOutput) {
  const ProcessRun help = runCli("--help", "");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("best LEVEL"), std::string::npos);
  EXPECT_NE(help.out.find("session"), std::string::npos);
  const ProcessRun version = runCli("--version", "");
  EXPECT_EQ(version.status, 0);
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with these words.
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
  // In turn: no command, an unknown one, an argument too many and a missing LEVEL. What is said
  // about them must not go to standard output.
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
  // Two answers, each a two-character square and a newline, make 2 * 3 = 6 bytes; the bad third
  // line adds nothing.
  EXPECT_EQ(run.out.size(), 6u) << run.out;
}

const std::string kStart = "---------------------------XO------OX---------------------------";

TEST(CliProcess, AnOutputThatCannotBeWrittenExitsWithStatus1) {
  struct Case {
    std::string arguments;
    std::string input;
    const char* output;  // what standard output is, as the shell redirects it
  };
  // /dev/full can be opened but every write to it fails for want of space, while >&- leaves the
  // program with no standard output at all. The session fails even on empty input because it
  // prints a line before it reads any.
  const Case cases[] = {
      {"best amateur", kStart, ">/dev/full"},
      {"best amateur --values", kStart + "\\n" + kStart, ">/dev/full"},
      {"session", "d3", ">/dev/full"},
      {"session", "", ">/dev/full"},
      {"gtp", "name", ">/dev/full"},
      {"--help", "", ">/dev/full"},
      {"--version", "", ">/dev/full"},
      {"best amateur", kStart, ">&-"},
      {"session", "", ">&-"},
  };
  for (const Case& c : cases) {
    // The shell applies redirections from left to right: standard error is first joined to the
    // pipe, and only then is standard output sent elsewhere. In the other order the message would
    // follow the output and be lost.
    const ProcessRun run = runCli(c.arguments, c.input, std::string("2>&1 ") + c.output);
    EXPECT_EQ(run.status, 1) << c.arguments << ' ' << c.output;
    EXPECT_EQ(run.out.rfind("morvo-cli: cannot write standard output: ", 0), 0u)
        << c.arguments << ' ' << c.output << ": " << run.out;
  }
}

TEST(CliProcess, AnInputThatCannotBeReadExitsWithStatus1) {
  struct Case {
    std::string arguments;
    const char* input;
    const char* printed;  // the count of lines on standard output
  };
  // "<." opens the current directory, which succeeds, but reading from it fails; "<&-" closes
  // standard input. The session's count is 1 for the line it prints before reading.
  const Case cases[] = {
      {"best amateur", "<.", "0\n"},
      {"session", "<.", "1\n"},
      {"gtp", "<.", "0\n"},
      {"best amateur", "<&-", "0\n"},
  };
  for (const Case& c : cases) {
    const std::string command = std::string(MORVO_CLI_PATH) + " " + c.arguments + " " + c.input;
    // This run only counts the lines: its status is that of tr, which strips the padding some
    // versions of wc add.
    const ProcessRun run = runShell(command + " 2>/dev/null | wc -l | tr -d ' '");
    EXPECT_EQ(run.out, c.printed) << command;
    // The command runs again with its output discarded and its errors in the pipe; echo then adds
    // the exit status as text.
    const ProcessRun reported = runShell(command + " 2>&1 >/dev/null; echo \"status $?\"");
    EXPECT_EQ(reported.out.rfind("morvo-cli: cannot read standard input: ", 0), 0u)
        << command << ": " << reported.out;
    EXPECT_NE(reported.out.find("status 1\n"), std::string::npos)
        << command << ": " << reported.out;
  }
}

TEST(CliProcess, AMatchStopsWhenItsOutputPipeCloses) {
  const std::string cli = MORVO_CLI_PATH;
  // Its standard error to the test through descriptor 3, its output to head.
  const ProcessRun reported = runShell("bash -c '" + cli + " match --opponent \"" + cli +
                                       " gtp\" --games 10000 2>&3 | head -1 >/dev/null; "
                                       "echo \"status ${PIPESTATUS[0]}\"' 3>&1");
  EXPECT_EQ(reported.out, "morvo-cli: cannot write standard output: Broken pipe\nstatus 1\n");
}

TEST(CliProcess, AClosedOutputWithNothingToWriteIsNoFailure) {
  // Empty input has no position to answer, so nothing is written and the closed output does not
  // matter, unlike in the cases above.
  EXPECT_EQ(runShell(std::string(MORVO_CLI_PATH) + " best amateur </dev/null >&-").status, 0);
}

TEST(CliProcess, SessionWithoutAFinalNewline) {
  const ProcessRun run = runCli("session", "d3");
  EXPECT_EQ(run.status, 0);
  // One line comes before any input is read and one answers d3, which counts as a whole line
  // without its newline.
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
  // popen would give neither the process id that the signal needs nor separate output and error
  // streams, so the test sets up the pipes and the child itself.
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
    // The child must drop its own copy of in[1]; while it held one, its standard input would not
    // end.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    execl(MORVO_CLI_PATH, MORVO_CLI_PATH, "solve", "--threads", "1", static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit skips the exit handlers and buffered output copied from
    // the test process.
    _exit(127);
  }
  // With the writing ends closed here, the reads below end when the child exits instead of waiting
  // for ever.
  for (int fd : {in[0], out[1], err[1]}) close(fd);
  // The three lines are 201 bytes, which a pipe holds, so this does not wait for the child to
  // read.
  ASSERT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(in[1]);
  EXPECT_EQ(readLines(out[0], 1), "a2 +38\n");
  kill(child, SIGINT);
  // Returns empty only once the child has closed its output without another line, so it also waits
  // for the interrupted solve to end.
  const std::string rest = readLines(out[0], 1);
  const std::string message = readLines(err[0], 1);
  int status = 0;
  waitpid(child, &status, 0);
  close(out[0]);
  close(err[0]);
  EXPECT_TRUE(rest.empty()) << rest;
  EXPECT_EQ(message, "morvo-cli: line 2: solve stopped by an interrupt\n");
  ASSERT_TRUE(WIFEXITED(status));
  // 130 is 128 + 2, the shell's convention for SIGINT, but here the program exits with it by
  // itself, as WIFEXITED confirms.
  EXPECT_EQ(WEXITSTATUS(status), 130);
}

}  // namespace
