#pragma once

// What the compiled catalogues' reader promises for any bytes: a catalogue
// no larger than its file, every text in it UTF-8, and, installed, a game
// whose every shown text is UTF-8 and whole (a label's count filled in, not
// cut off).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/mo_catalogue.h"
#include "engine/game.h"
#include "engine/levels.h"
#include "engine/text_catalogue.h"
#include "engine/texts.h"
#include "tools/cli/text_view.h"

namespace morvo::cli::fuzz {

// Whether `text` is UTF-8: each sequence a lead byte and its continuation
// bytes, of the shortest length for its code point, no surrogate, nothing
// past U+10FFFF.
inline bool isUtf8Text(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    if (length == 0 || at + length > text.size()) return false;
    std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next >> 6) != 2) return false;
      code = (code << 6) | (next & 0x3f);
    }
    constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || (code >= 0xd800 && code < 0xe000) || code > 0x10ffff) {
      return false;
    }
    at += length;
  }
  return true;
}

// `format` with its first "%d" replaced by `count`.
inline std::string withCount(std::string_view format, int count) {
  std::string text(format);
  if (const std::size_t at = text.find("%d"); at != std::string::npos) {
    text.replace(at, 2, std::to_string(count));
  }
  return text;
}

// A pasted text that is no game, refused under the installed catalogue: its
// message UTF-8 and whole (the square named), and the game as it was.
inline std::string checkRefusedPaste(OthelloGame& game, TextView& view) {
  const std::string before = view.stateLine();
  game.loadGameText("f5d6c3a1");
  std::string message;
  if (!view.takeMessage(message)) return "no message for the refused paste";
  if (!isUtf8Text(message) || message.find("a1") == std::string::npos) {
    return "refusal not whole: " + message;
  }
  if (view.stateLine() != before) return "a refused paste changed the game";
  return "";
}

// A game under the installed catalogue: a move, the refused swap (its
// message), a refused paste, a level; what it shows, checked.
inline std::string checkShownTexts() {
  TextView view;
  OthelloGame game(view);
  game.start();
  game.onCellClicked(3, 4);
  game.onSwapSides();
  game.applyLevel(Level::Expert);
  std::string message;
  if (!view.takeMessage(message)) return "no message for the refused swap";
  if (message != translated(kSwapRefused)) return "message not as translated: " + message;
  if (std::string problem = checkRefusedPaste(game, view); !problem.empty()) return problem;
  const std::string state = view.stateLine();
  const std::string board = state.substr(0, 64);
  const auto discs = [&board](char disc) {
    return static_cast<int>(std::count(board.begin(), board.end(), disc));
  };
  const std::string labels = '|' + withCount(translated(kComputerScoreFormat), discs('O')) + '|' +
                             withCount(translated(kHumanScoreFormat), discs('X')) + '|';
  if (state.compare(64, labels.size(), labels) != 0) return "score labels cut: " + state;
  if (!state.ends_with('|' + std::string(translated(levelName(Level::Expert))))) {
    return "level label not as translated: " + state;
  }
  if (!isUtf8Text(state) || !isUtf8Text(message)) return "shown text not UTF-8: " + state;
  return "";
}

inline std::string checkMoCatalogue(std::string_view input) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(input.data()),
                                            input.size());
  const std::optional<TextCatalogue> catalogue = catalogue::parseMoCatalogue(bytes);
  if (!catalogue) return "";
  std::size_t total = 0;
  for (const auto& [english, translation] : *catalogue) {
    total += english.size() + translation.size();
    if (!isUtf8Text(english) || !isUtf8Text(translation)) return "a text not UTF-8: " + english;
    if (english.empty() || translation.empty()) return "an empty text";
  }
  if (total > input.size()) return "a catalogue larger than its file";
  installTextCatalogue(*catalogue);
  const std::string problem = checkShownTexts();
  installTextCatalogue({});
  return problem;
}

}  // namespace morvo::cli::fuzz
