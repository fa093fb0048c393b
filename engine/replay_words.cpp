#include "replay_words.h"

#include <optional>

namespace morvo {

namespace {

bool isLevelWord(std::string_view word) { return levelFromKeyword(word).has_value(); }

}  // namespace

void keepForReplay(std::vector<std::string>& words, std::string_view played,
                   const OthelloGame& game) {
  const std::optional<PlayerCommand> command = playerCommandFromWord(played);
  if (command && command->kind == PlayerCommand::Kind::NewGame) {
    words = {std::string(levelKeyword(game.level()))};
  } else if (isLevelWord(played) && !words.empty() && isLevelWord(words.back())) {
    words.pop_back();
  }
  words.emplace_back(played);
}

}  // namespace morvo
