#include "search_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace morvo {

namespace {

int defaultCount() {
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(hardware, 1, kMaxSearchThreads);
}

std::atomic<int>& setting() {
  static std::atomic<int> count{defaultCount()};
  return count;
}

}  // namespace

int searchThreadCount() { return setting().load(); }

void setSearchThreadCount(int count) {
  setting().store(count == 0 ? defaultCount() : std::clamp(count, 1, kMaxSearchThreads));
}

}  // namespace morvo
