/*
 * Runs a GTP engine as a child process and talks to it through two pipes. start() spawns it and
 * hands the pid and the parent's pipe ends to the object; send() numbers a command, writes it and
 * reads lines until the reply is complete or its deadline passes. The first failure goes through
 * fail(), which sets broken_, and from then on no further command is written. The destructor
 * signals the process group and only then reaps the child.
 */
#include "gtp_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "command_input.h"
#include "engine_group_ending.h"
#include "gtp_reply_reading.h"

extern char** environ;

namespace morvo::cli {

namespace {

// How long an engine has to answer quit, and then to end after each signal.
constexpr auto kQuitGrace = std::chrono::seconds(3);
constexpr auto kEndPoll = std::chrono::milliseconds(20);

std::string errorText(int error) { return std::strerror(error); }

void closePipe(int ends[2]) {
  close(ends[0]);
  close(ends[1]);
}

// What the child starts with: a process group of its own, so that ending the
// group ends whatever the engine starts; every signal at its default and none
// blocked, whatever this process ignores (SIGPIPE) or blocks.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes_, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes_, &signals);
    // Group 0 makes the child's own pid its group id, which is why pid_ can be negated for kill
    // and passed to setEngineGroupToEnd.
    posix_spawnattr_setpgroup(&attributes_, 0);
    // Without these flags posix_spawnp would ignore the values set above.
    posix_spawnattr_setflags(
        &attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

}  // namespace

std::unique_ptr<GtpProcess> GtpProcess::start(const std::vector<std::string>& words,
                                              std::chrono::seconds replyTime,
                                              std::string& problem) {
  // A child that ends early must show up as a failed write, not end us.
  signal(SIGPIPE, SIG_IGN);
  endEngineGroupOnInterrupt();
  int toChild[2];
  int fromChild[2];
  // Close-on-exec keeps the pipe ends out of this and later children; the copies that dup2 makes
  // for standard input and output lose the flag and survive.
  if (pipe2(toChild, O_CLOEXEC) != 0) {
    problem = "cannot make a pipe: " + errorText(errno);
    return nullptr;
  }
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    problem = "cannot make a pipe: " + errorText(errno);
    closePipe(toChild);
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const SpawnAttributes attributes;
  // Announced before the spawn, so that an interrupt arriving before the pid is recorded is held
  // back until setEngineGroupToEnd.
  engineGroupStarting();
  const int error = posix_spawnp(&pid, argv[0], &actions, attributes.get(), argv.data(), environ);
  setEngineGroupToEnd(error == 0 ? pid : 0);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends must be closed here: while this process held the write end of fromChild,
  // reading would never see the end of the output.
  close(toChild[0]);
  close(fromChild[1]);
  if (error != 0) {
    close(toChild[1]);
    close(fromChild[0]);
    problem = "cannot start '" + words[0] + "': " + errorText(error);
    return nullptr;
  }
  return std::unique_ptr<GtpProcess>(
      new GtpProcess(pid, toChild[1], fromChild[0], words[0], replyTime));
}

GtpProcess::GtpProcess(pid_t pid, int toChild, int fromChild, std::string program,
                       std::chrono::seconds replyTime)
    : pid_(pid),
      toChild_(toChild),
      fromChild_(fromChild),
      program_(std::move(program)),
      replyTime_(replyTime) {}

GtpProcess::~GtpProcess() {
  if (!broken_) exchange("quit", kQuitGrace);
  close(toChild_);
  close(fromChild_);
  // The engine, ended or not, stays unreaped until its group has been
  // signalled, so that the group's id cannot have passed to another. What
  // it left in the group is killed even when it ended itself.
  const bool ended = endsWithin(kQuitGrace);
  kill(-pid_, SIGTERM);
  if (!ended) endsWithin(kQuitGrace);
  kill(-pid_, SIGKILL);
  // Cleared before waitpid, since reaping frees the pid and an interrupt could then signal an
  // unrelated group.
  setEngineGroupToEnd(0);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) continue;
}

bool GtpProcess::endsWithin(std::chrono::milliseconds wait) const {
  const auto deadline = Clock::now() + wait;
  for (;;) {
    siginfo_t info{};
    const int polled = waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
    // An error other than an interruption, such as there being no such child, counts as ended:
    // waiting longer would not help.
    if (polled < 0 && errno != EINTR) return true;
    if (polled == 0 && info.si_pid != 0) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kEndPoll);
  }
}

std::optional<GtpReply> GtpProcess::send(const std::string& command) {
  return exchange(command, replyTime_);
}

std::optional<GtpReply> GtpProcess::exchange(const std::string& command,
                                             std::chrono::seconds replyTime) {
  // The deadline is fixed before the write, so the time spent writing counts too.
  const Deadline deadline{Clock::now() + replyTime, replyTime};
  // The first command, if it is "name", goes out as "1 name".
  const std::string id = std::to_string(++commandsSent_);
  if (broken_ || !writeAll(id + ' ' + command + "\n")) return std::nullopt;
  return readReply(deadline, id, command);
}

bool GtpProcess::writeAll(const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    // write may take only part of the text, so the loop goes on from the byte reached.
    const ssize_t n = write(toChild_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail("does not read its input (" + errorText(errno) + ")");
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> GtpProcess::readLine(const Deadline& deadline) {
  for (;;) {
    const std::size_t newline = pending_.find('\n');
    if (newline != std::string::npos) {
      std::string line = pending_.substr(0, newline);
      // Bytes after the newline stay for the next call: from "= d3\n\n" this returns "= d3" and
      // leaves one newline.
      pending_.erase(0, newline + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (pending_.size() > kMaxReplyLength) {
      fail("wrote a line longer than " + std::to_string(kMaxReplyLength) + " bytes");
      return std::nullopt;
    }
    // Computed anew on each pass, so output that trickles in cannot extend the time. Rounding up
    // keeps a last 0.4 ms from becoming a wait of 0, which would count as a timeout too early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline.at - Clock::now());
    pollfd ready{fromChild_, POLLIN, 0};
    const int polled = left.count() <= 0 ? 0 : poll(&ready, 1, static_cast<int>(left.count()));
    if (polled == 0) {
      fail("gave no reply within " + std::to_string(deadline.length.count()) + " s");
      timedOut_ = true;
      return std::nullopt;
    }
    char buffer[4096];
    // A failed poll is treated as a failed read, so the checks of errno below serve both.
    const ssize_t n = polled < 0 ? -1 : read(fromChild_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail(n == 0 ? "ended its output" : "cannot be read (" + errorText(errno) + ")");
      return std::nullopt;
    }
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

std::optional<GtpReply> GtpProcess::readReply(const Deadline& deadline, const std::string& id,
                                              const std::string& command) {
  std::string problem;
  std::optional<GtpReply> reply =
      readGtpReply([&] { return readLine(deadline); }, id, command, problem);
  // If readLine has already failed, its reason stands, because fail() keeps the first one.
  if (!problem.empty()) fail(problem);
  return reply;
}

void GtpProcess::fail(const std::string& what) {
  if (broken_) return;
  problem_ = "'" + program_ + "' " + what;
  broken_ = true;
}

}  // namespace morvo::cli
