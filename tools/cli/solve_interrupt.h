#pragma once

#include <atomic>

namespace morvo::cli {

// While it lives, the first SIGINT (Ctrl+C) raises the flag instead of
// ending the program, so that a solve can end cleanly; a second one ends
// the program as usual.
class InterruptFlag {
 public:
  InterruptFlag();
  ~InterruptFlag();
  InterruptFlag(const InterruptFlag&) = delete;
  InterruptFlag& operator=(const InterruptFlag&) = delete;

  const std::atomic<bool>& flag() const;
  bool raised() const { return flag().load(); }
};

// The exit status of a command ended by SIGINT, as the shells report it.
inline constexpr int kInterrupted = 130;

}  // namespace morvo::cli
