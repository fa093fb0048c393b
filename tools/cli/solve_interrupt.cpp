/*
 * Turns Ctrl+C into one process-wide atomic flag that the handler sets and a running solve can
 * poll.
 */
#include "solve_interrupt.h"

#include <csignal>

namespace morvo::cli {

namespace {

std::atomic<bool> interrupted = false;
// A signal handler may use an atomic only when it is lock-free, so the build stops otherwise.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int) {
  interrupted.store(true);
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace

InterruptFlag::InterruptFlag() {
  interrupted.store(false);
  std::signal(SIGINT, onInterrupt);
}

InterruptFlag::~InterruptFlag() { std::signal(SIGINT, SIG_DFL); }

const std::atomic<bool>& InterruptFlag::flag() const { return interrupted; }

}  // namespace morvo::cli
