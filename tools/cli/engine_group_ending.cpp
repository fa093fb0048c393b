/*
 * Ends the engine's process group when the match is interrupted. The handler and the ordinary code
 * share three lock-free atomics: while starting is set the handler only notes its signal, and
 * setEngineGroupToEnd acts on that note once the group is known.
 */
#include "engine_group_ending.h"

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <ctime>

namespace morvo::cli {

namespace {

std::atomic<pid_t> groupToEnd{0};
std::atomic<bool> starting{false};
std::atomic<int> interruptWhileStarting{0};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free);

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};
// How long the group's leader has to end after SIGTERM, in steps of 20 ms.
constexpr int kGraceSteps = 150;

bool leaderEnded(pid_t leader) {
  siginfo_t info{};
  // WNOWAIT leaves an ended leader unreaped, so its id stays taken while the group is still being
  // signalled.
  return waitid(P_PID, static_cast<id_t>(leader), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
         info.si_pid != 0;
}

// Only async-signal-safe calls.
extern "C" void endGroupAndStop(int signal) {
  if (starting.load()) {
    interruptWhileStarting.store(signal);
    return;
  }
  if (const pid_t group = groupToEnd.load(); group > 0) {
    kill(-group, SIGTERM);
    const timespec step{0, 20'000'000};
    for (int i = 0; i < kGraceSteps && !leaderEnded(group); ++i) nanosleep(&step, nullptr);
    kill(-group, SIGKILL);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigaction(signal, &fallback, nullptr);
  // Inside the handler the signal is blocked, so this takes effect when the handler returns.
  raise(signal);
}

}  // namespace

void endEngineGroupOnInterrupt() {
  struct sigaction ending {};
  ending.sa_handler = endGroupAndStop;
  sigfillset(&ending.sa_mask);
  for (const int signal : kInterrupts) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(signal, &ending, nullptr);
  }
}

void engineGroupStarting() { starting.store(true); }

void setEngineGroupToEnd(pid_t group) {
  // The group is stored before starting is cleared; in the other order a signal in between would
  // find no group and leave the engine running.
  groupToEnd.store(group);
  starting.store(false);
  if (const int signal = interruptWhileStarting.exchange(0); signal != 0) endGroupAndStop(signal);
}

}  // namespace morvo::cli
