// The engine process of a match as the system sees it: what it inherits,
// and what is left running once it has been ended.

#include "tools/cli/gtp_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <thread>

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

}  // namespace
}  // namespace morvo::cli::testing
