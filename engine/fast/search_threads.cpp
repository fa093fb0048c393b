/*
 * Holds the thread count in one process-wide atomic, set to the default on first use, so threads
 * can read and change it without a lock.
 */
#include "search_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/whole_number.h"

namespace morvo {

namespace {

int defaultThreadCount() {
  // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into 1.
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(hardware, 1, kMaxSearchThreads);
}

std::atomic<int>& threadCountSetting() {
  static std::atomic<int> count{defaultThreadCount()};
  return count;
}

}  // namespace

int searchThreadCount() { return threadCountSetting().load(); }

void setSearchThreadCount(int count) {
  threadCountSetting().store(count == 0 ? defaultThreadCount()
                                        : std::clamp(count, 1, kMaxSearchThreads));
}

std::optional<int> searchThreadCountFromText(std::string_view text) {
  return wholeNumberFromText(text, 1, kMaxSearchThreads);
}

}  // namespace morvo
