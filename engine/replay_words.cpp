#include "replay_words.h"

namespace morvo {

void keepForReplay(std::vector<std::string>& words, std::string_view played) {
  words.emplace_back(played);
}

}  // namespace morvo
