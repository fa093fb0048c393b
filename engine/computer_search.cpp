/*
 * Forwards the search and thread calls unchanged to the fast search, so code including only
 * computer_search.h does not depend on the headers under fast/.
 */
#include "computer_search.h"

#include "fast/fast_search.h"

namespace morvo {

void searchComputerMove(GameRecord& rec, std::vector<PlyOneValue>* values) {
  fastSearchBestMove(rec, values);
}

int maxSearchThreads() { return kMaxSearchThreads; }

int searchThreads() { return searchThreadCount(); }

void setSearchThreads(int count) { setSearchThreadCount(count); }

std::optional<int> searchThreadsFromText(std::string_view text) {
  return searchThreadCountFromText(text);
}

}  // namespace morvo
