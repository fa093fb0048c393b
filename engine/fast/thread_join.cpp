/*
 * Keeps one process-wide count that any thread may read or replace atomically.
 */
#include "thread_join.h"

#include <atomic>

namespace morvo {

namespace {

std::atomic<std::int64_t>& joinSetting() {
  // Being function-local, it is initialised before its first use, even during static
  // initialisation.
  static std::atomic<std::int64_t> flips{kDefaultJoinAfterFlips};
  return flips;
}

}  // namespace

std::int64_t joinAfterFlips() { return joinSetting().load(); }

void setJoinAfterFlips(std::int64_t flips) { joinSetting().store(flips); }

}  // namespace morvo
