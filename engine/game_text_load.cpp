/*
 * Loads a pasted text into a running game, returning the translated refusal when it cannot be read
 * and nullopt on success.
 */
#include "game_text_load.h"

#include "game_text.h"
#include "text_catalogue.h"
#include "texts.h"

namespace morvo {

std::optional<std::string> loadGameText(OthelloGame& game, std::string_view text) {
  const GameTextRead read = readGameText(text);
  if (!read.game) return translatedFilledIn(kGameNotLoadedFormat, "%s", {read.error});
  game.loadGame(*read.game);
  return std::nullopt;
}

}  // namespace morvo
