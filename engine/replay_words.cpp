#include "replay_words.h"

#include <optional>

namespace morvo {

void keepForReplay(std::vector<std::string>& words, std::string_view played,
                   const OthelloGame& game) {
  const std::optional<PlayerCommand> command = playerCommandFromWord(played);
  if (command && command->kind == PlayerCommand::Kind::NewGame) {
    words = {std::string(levelKeyword(game.level()))};
  }
  words.emplace_back(played);
}

}  // namespace morvo
