#include "fast_search.h"

namespace morvo {

// Both builds are declared here by hand: including the headers of both in
// one file would mix their names.
inline namespace portable {
void bitboardSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values);
}
#ifdef MORVO_POPCOUNT_SEARCH
inline namespace popcount {
void bitboardSearchBestMove(GameRecord& rec, std::vector<PlyOneValue>* values);
}
#endif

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
  if (build == SearchBuild::Popcount) return popcount::bitboardSearchBestMove(rec, values);
#endif
  portable::bitboardSearchBestMove(rec, values);
}

}  // namespace morvo
