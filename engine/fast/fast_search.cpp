#include "fast_search.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/whole_number.h"

namespace morvo {

// Both builds are declared here by hand: including the headers of both in
// one file would mix their names.
inline namespace portable {
void rootSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values, PlyCounts& counts);
}
#ifdef MORVO_POPCOUNT_SEARCH
inline namespace popcount {
void rootSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values, PlyCounts& counts);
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

struct LastPlyCounts {
  std::mutex mutex;
  PlyCounts counts{};
};

LastPlyCounts& lastPlyCounts() {
  static LastPlyCounts last;
  return last;
}

}  // namespace

PlyCounts& PlyCounts::operator+=(const PlyCounts& other) {
  for (std::size_t ply = 0; ply < visits.size(); ++ply) {
    visits[ply] += other.visits[ply];
    failHighs[ply] += other.failHighs[ply];
    firstMoveFailHighs[ply] += other.firstMoveFailHighs[ply];
  }
  return *this;
}

PlyCounts lastSearchPlyCounts() {
  LastPlyCounts& last = lastPlyCounts();
  const std::lock_guard lock(last.mutex);
  return last.counts;
}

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

void fastSearchBestMove([[maybe_unused]] SearchBuild build, GameRecord& rec,
                        std::vector<PlyOneValue>* values) {
  PlyCounts counts{};
#ifdef MORVO_POPCOUNT_SEARCH
  if (build == SearchBuild::Popcount) {
    popcount::rootSearchBestMove(rec, values, counts);
  } else
#endif
  {
    portable::rootSearchBestMove(rec, values, counts);
  }
  LastPlyCounts& last = lastPlyCounts();
  const std::lock_guard lock(last.mutex);
  last.counts = counts;
}

int searchThreadCount() { return threadCountSetting().load(); }

void setSearchThreadCount(int count) {
  threadCountSetting().store(count == 0 ? defaultThreadCount()
                                        : std::clamp(count, 1, kMaxSearchThreads));
}

std::optional<int> searchThreadCountFromText(std::string_view text) {
  return wholeNumberFromText(text, 1, kMaxSearchThreads);
}

}  // namespace morvo
