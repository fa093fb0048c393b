// The engine process of a match as the system sees it: what it inherits,
// and what is left running once it has been ended.

#include "tools/cli/gtp_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace morvo::cli::testing {
namespace {

constexpr std::chrono::seconds kReplyTime{60};

// A stand-in engine: a shell script that answers its first command with what
// `answer` prints, as the reply's text, then does what `after` says.
std::unique_ptr<GtpProcess> startStandIn(const std::string& answer, const std::string& after) {
  std::string problem;
  auto process = GtpProcess::start(
      {"sh", "-c", "read line; printf '= '; " + answer + "; printf '\\n\\n'; " + after}, kReplyTime,
      problem);
  EXPECT_NE(process, nullptr) << problem;
  return process;
}

// The signal masks of /proc/PID/status, such as "SigIgn:\t0000000000001000"
// for SIGPIPE (bit 13 - 1) ignored, read as numbers.
std::uint64_t signalMask(std::istream& masks, const std::string& name) {
  std::string field, hex;
  masks >> field >> hex;
  EXPECT_EQ(field, name + ":");
  return std::stoull(hex, nullptr, 16);
}

TEST(GtpProcess, EngineStartsWithDefaultSignalsWhateverTheMatchIgnores) {
  signal(SIGPIPE, SIG_IGN);
  const auto engine =
      startStandIn("grep -E '^Sig(Blk|Ign):' /proc/self/status | tr '\\n\\t' '  '", "");
  const std::optional<GtpReply> reply = engine->send("name");
  ASSERT_TRUE(reply.has_value()) << engine->problem();
  std::istringstream masks(reply->text);
  EXPECT_EQ(signalMask(masks, "SigBlk"), 0u) << reply->text;
  // Signals 32 and 33 are the C library's own, which every posix_spawn child
  // of this C library starts with ignored; it sets them itself where it uses them.
  constexpr std::uint64_t kLibraryInternal = std::uint64_t{3} << 31;
  EXPECT_EQ(signalMask(masks, "SigIgn") & ~kLibraryInternal, 0u) << reply->text;
}

bool isRunning(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidField, name, state;
  return stat >> pidField >> name >> state && state != "Z";
}

// The engine leaves a process behind, closes its output and waits for it.
TEST(GtpProcess, EndingTheEngineEndsWhatItStarted) {
  auto engine =
      startStandIn("sleep 1000 </dev/null >/dev/null 2>&1 & printf %s $!", "exec >&-; wait");
  const std::optional<GtpReply> reply = engine->send("name");
  ASSERT_TRUE(reply.has_value()) << engine->problem();
  const int leftBehind = std::stoi(reply->text);
  ASSERT_TRUE(isRunning(leftBehind));
  engine.reset();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (isRunning(leftBehind) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const bool stillRunning = isRunning(leftBehind);
  if (stillRunning) kill(leftBehind, SIGKILL);
  EXPECT_FALSE(stillRunning);
}

// The engine answers its first command twice, with the command's id: the
// second answer is no reply to the next command.
TEST(GtpProcess, CommandsAreNumberedAndAReplyToAnotherIsNone) {
  std::string problem;
  const auto engine = GtpProcess::start(
      {"sh", "-c",
       "read id command; printf '=%s %s\\n\\n=%s again\\n\\n' $id $command $id; cat >/dev/null"},
      kReplyTime, problem);
  ASSERT_NE(engine, nullptr) << problem;
  const std::optional<GtpReply> first = engine->send("name");
  ASSERT_TRUE(first.has_value()) << engine->problem();
  EXPECT_EQ(first->text, "name");
  EXPECT_EQ(engine->send("version"), std::nullopt);
  EXPECT_EQ(engine->problem(), "'sh' answered 'version' (command 2) with a reply to command 1");
}

// Waits (for at most a minute) until `pid` has ended, and says whether it has.
bool endsSoon(int pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (isRunning(pid) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const bool stillRunning = isRunning(pid);
  if (stillRunning) kill(pid, SIGKILL);
  return !stillRunning;
}

// The engine quits when asked, leaving behind a process that ignores SIGTERM.
TEST(GtpProcess, WhatTheEngineLeftIsKilledThoughTheEngineQuit) {
  auto engine =
      startStandIn("(trap '' TERM; exec sleep 1000) </dev/null >/dev/null 2>&1 & printf %s $!",
                   "read line; printf '=\\n\\n'; exit");
  const std::optional<GtpReply> reply = engine->send("name");
  ASSERT_TRUE(reply.has_value()) << engine->problem();
  const int leftBehind = std::stoi(reply->text);
  ASSERT_TRUE(isRunning(leftBehind));
  engine.reset();
  EXPECT_TRUE(endsSoon(leftBehind));
}

// The two pids, "LEADER CHILD written", that `path` holds once written;
// zeros when nothing has written them within a minute.
std::pair<int, int> pidsWrittenTo(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream file(path);
    std::pair<int, int> pids;
    std::string end;
    if (file >> pids.first >> pids.second >> end && end == "written") return pids;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {0, 0};
}

// A match interrupted while the engine is busy: the engine (a shell that
// never answers) and what it started (a process that ignores SIGTERM) end
// with it, and the match ends by the signal that came.
class InterruptedMatch : public ::testing::TestWithParam<int> {};

TEST_P(InterruptedMatch, EndsTheEngineAndItsGroup) {
  const std::string pidFile = ::testing::TempDir() + "morvo-engine-" + std::to_string(getpid()) +
                              "-" + std::to_string(GetParam());
  std::remove(pidFile.c_str());
  const std::string opponent = "sh -c '(trap \"\" TERM; exec sleep 1001) & echo $$ $! written > " +
                               pidFile + "; exec sleep 1002'";
  const char* argv[] = {MORVO_CLI_PATH, "match", "--opponent", opponent.c_str(), nullptr};
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t interrupts;
  sigemptyset(&interrupts);
  sigaddset(&interrupts, GetParam());
  posix_spawnattr_setsigdefault(&attributes, &interrupts);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t match = 0;
  ASSERT_EQ(posix_spawn(&match, MORVO_CLI_PATH, nullptr, &attributes,
                        const_cast<char* const*>(argv), environ),
            0);
  posix_spawnattr_destroy(&attributes);
  const auto [leader, child] = pidsWrittenTo(pidFile);
  if (leader == 0) kill(match, SIGKILL);
  ASSERT_NE(leader, 0) << "the engine did not start";
  kill(match, GetParam());
  int status = 0;
  ASSERT_EQ(waitpid(match, &status, 0), match);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << status;
  EXPECT_TRUE(endsSoon(leader));
  EXPECT_TRUE(endsSoon(child));
  std::remove(pidFile.c_str());
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedMatch, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

}  // namespace
}  // namespace morvo::cli::testing
