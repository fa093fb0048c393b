#include "fast_search.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace morvo {

// Both builds are declared here by hand: including the headers of both in
// one file would mix their names.
inline namespace portable {
void rootSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values);
}
#ifdef MORVO_POPCOUNT_SEARCH
inline namespace popcount {
void rootSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values);
}
#endif

namespace {

int defaultThreadCount() {
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(hardware, 1, kMaxSearchThreads);
}

std::atomic<int>& threadCountSetting() {
  static std::atomic<int> count{defaultThreadCount()};
  return count;
}

}  // namespace

std::vector<SearchBuild> searchBuildsHere() {
  std::vector<SearchBuild> builds{SearchBuild::Portable};
#ifdef MORVO_POPCOUNT_SEARCH
  if (__builtin_cpu_supports("popcnt")) builds.push_back(SearchBuild::Popcount);
#endif
  return builds;
}

void fastSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values) {
  static const SearchBuild fastest = searchBuildsHere().back();
  fastSearchBestMove(fastest, rec, values);
}

void fastSearchBestMove(SearchBuild build, GameRecord& rec, std::vector<PlyOneValue>* values) {
#ifdef MORVO_POPCOUNT_SEARCH
  if (build == SearchBuild::Popcount) return popcount::rootSearchBestMove(rec, values);
#endif
  portable::rootSearchBestMove(rec, values);
}

int searchThreadCount() { return threadCountSetting().load(); }

void setSearchThreadCount(int count) {
  threadCountSetting().store(count == 0 ? defaultThreadCount()
                                        : std::clamp(count, 1, kMaxSearchThreads));
}

}  // namespace morvo
