/*
 * Picks a build of the search, runs it and publishes its ply counts. The search fills counts local
 * to the call, which replace the shared ones only once it returns, so lastSearchPlyCounts never
 * sees a search half done.
 */
#include "fast_search.h"

#include <mutex>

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

struct LastPlyCounts {
  std::mutex mutex;
  PlyCounts counts{};
};

LastPlyCounts& lastPlyCounts() {
  static LastPlyCounts last;
  return last;
}

}  // namespace

PlyCounts lastSearchPlyCounts() {
  LastPlyCounts& last = lastPlyCounts();
  const std::lock_guard lock(last.mutex);
  return last.counts;
}

std::vector<SearchBuild> searchBuildsHere() {
  // Portable comes first, so the list is never empty and back() is the preferred build.
  std::vector<SearchBuild> builds{SearchBuild::Portable};
#ifdef MORVO_POPCOUNT_SEARCH
  // Compiling the build in is not enough: its instruction would fault on a processor without it.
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
  // Locked for the copy alone, so searches do not wait for each other here.
  const std::lock_guard lock(last.mutex);
  last.counts = counts;
}

}  // namespace morvo
