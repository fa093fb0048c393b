// The game behind the page: one OthelloGame, driven by command words, shown
// through the page's script. The script only shows; every decision is the
// game's.

#include "page_game.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/mo_catalogue.h"
#include "engine/computer_search.h"
#include "engine/game.h"
#include "engine/game_text.h"
#include "engine/levels.h"
#include "engine/replay_words.h"
#include "engine/reply_marks.h"
#include "engine/spoken_words.h"
#include "engine/text_catalogue.h"
#include "layout/menu_commands.h"
#include "page_layout.h"

namespace morvo::web {
namespace {

// The page's script sets Module.onLabel, Module.onBoard, Module.onMessage,
// Module.onAnnounce, Module.onNotice, Module.onLevel and Module.onUnavailable
// before the game starts; each call
// reaches the page at once, so the human's move is on screen while the
// computer's reply is searched.
EM_JS(void, showLabelInPage, (const char* id, const char* text),
      { Module.onLabel(UTF8ToString(id), UTF8ToString(text)); });
EM_JS(void, showBoardInPage,
      (const char* cells, const char* names, const char* marks, int lastComputerMove), {
        Module.onBoard(UTF8ToString(cells), UTF8ToString(names).split('\n'), UTF8ToString(marks),
                       lastComputerMove);
      });
EM_JS(void, showHintInPage, (int index), { Module.onHint(index); });
EM_JS(void, showMessageInPage, (const char* text), { Module.onMessage(UTF8ToString(text)); });
EM_JS(void, showNoticeInPage, (const char* text), { Module.onNotice(UTF8ToString(text)); });
EM_JS(void, announceInPage, (const char* sentence), { Module.onAnnounce(UTF8ToString(sentence)); });
EM_JS(void, showLevelInPage, (const char* keyword), { Module.onLevel(UTF8ToString(keyword)); });
EM_JS(void, showUnavailableInPage, (const char* words),
      { Module.onUnavailable(UTF8ToString(words).split('\n').filter(Boolean)); });

// The 64 cells' spoken names, row 1 first, one a line.
std::string spokenCellNames(const BoardSnapshot& board) {
  std::string names;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (!names.empty()) names += '\n';
      names += spokenCellName(board, row, col);
    }
  }
  return names;
}

// The reply's marks as 64 characters, row 1 first: 'P' the disc placed, 'T'
// a disc turned, '-' neither; empty when `after` is no move of the computer
// from `before`.
std::string replyMarksText(const std::optional<BoardSnapshot>& before, const BoardSnapshot& after) {
  const std::optional<CellMarks> marks = before ? replyMarks(*before, after) : std::nullopt;
  if (!marks) return {};
  std::string text;
  for (const CellMark mark : *marks) {
    text += mark == CellMark::Placed ? 'P' : mark == CellMark::Turned ? 'T' : '-';
  }
  return text;
}

class PageView : public GameView {
 public:
  void setLabelText(Label label, const std::string& text) override {
    showLabelInPage(labelElementId(label), text.c_str());
  }
  // The cells as 64 characters, row 1 first: 'X' dark, 'O' light, '+' an
  // empty cell with the hint dot, '-' without; their spoken names; the
  // marks of the computer's move that led to them, if one did; and the cell
  // of the computer's last disc (-1 for none).
  void showBoard(const BoardSnapshot& board) override {
    showBoardInPage(shownBoardText(board).c_str(), spokenCellNames(board).c_str(),
                    replyMarksText(shown_, board).c_str(), board.lastComputerMove);
    shown_ = board;
  }
  void showMessage(const std::string& text) override { showMessageInPage(text.c_str()); }
  void announce(const std::string& sentence) override { announceInPage(sentence.c_str()); }
  void showNotice(const std::string& notice) override { showNoticeInPage(notice.c_str()); }
  // The cell of the hint's square, row 1 first; a pass has none to mark.
  void showHint(int square) override {
    if (square != 0) showHintInPage(BoardSnapshot::indexOf(squareRow(square), squareCol(square)));
  }

 private:
  std::optional<BoardSnapshot> shown_;
};

PageView view;
OthelloGame game(view);
// The text of the game loaded last, from which the words kept go on; empty
// while the game went on from a fresh start.
std::string loadedGame;

// The level in force by its keyword, which the page's menu checks, and the
// words of the menu's commands that cannot act now, whose items it disables.
void showMenuState() {
  showLevelInPage(std::string(levelKeyword(game.level())).c_str());
  std::string unavailable;
  for (const layout::MenuCommand& command : layout::menuCommands()) {
    if (isCommandAvailable(game, command.word)) continue;
    if (!unavailable.empty()) unavailable += '\n';
    unavailable += command.word;
  }
  showUnavailableInPage(unavailable.c_str());
}

}  // namespace

const OthelloGame& pageGame() { return game; }

}  // namespace morvo::web

extern "C" {

// Installs the compiled catalogue (a .mo file's `length` bytes) whose
// translations the game then shows and speaks; 0, and the English, when the
// bytes are no such catalogue. Called before morvo_start.
EMSCRIPTEN_KEEPALIVE int morvo_install_catalogue(const std::uint8_t* bytes, int length) {
  std::optional<morvo::TextCatalogue> catalogue =
      morvo::catalogue::parseMoCatalogue(std::span(bytes, static_cast<std::size_t>(length)));
  morvo::installTextCatalogue(catalogue ? std::move(*catalogue) : morvo::TextCatalogue{});
  return catalogue ? 1 : 0;
}

// The largest catalogue morvo_install_catalogue reads; the page passes a
// larger file over without copying it into the module's memory.
EMSCRIPTEN_KEEPALIVE int morvo_max_catalogue_bytes() {
  return static_cast<int>(morvo::catalogue::kMaxCatalogueBytes);
}

EMSCRIPTEN_KEEPALIVE void morvo_start() {
  morvo::web::game.start();
  morvo::web::showMenuState();
}

// A square (a1 to h8, row 1 at the top), pass, new, swap, undo, redo or a
// level's keyword. Anything else is reported on the error stream and changes
// nothing; the result is then 0.
EMSCRIPTEN_KEEPALIVE int morvo_command(const char* word) {
  if (morvo::runCommandWord(morvo::web::game, word)) {
    morvo::web::showMenuState();
    return 1;
  }
  std::fprintf(stderr,
               "morvo: unknown command '%s' (a square a1 to h8, pass, new, swap, undo, redo, %s)\n",
               word, morvo::levelKeywordList(", ", " or ").c_str());
  return 0;
}

// Whether morvo_command takes `word`, without running it: the page checks
// the words it stored before it replays any.
EMSCRIPTEN_KEEPALIVE int morvo_is_command(const char* word) {
  return morvo::isCommandWord(word) ? 1 : 0;
}

// The words that bring a fresh start back to the game as it stands, one a
// line, once the game loaded last (morvo_loaded_game) is loaded: what the
// page keeps of the tab's game.
EMSCRIPTEN_KEEPALIVE const char* morvo_kept_words() {
  static std::string lines;
  lines.clear();
  for (const std::string& word : morvo::replayWords(morvo::web::game)) {
    lines += (lines.empty() ? "" : "\n") + word;
  }
  return lines.c_str();
}

// Plays on from the game `text` holds (a transcript, a position line, both,
// or a GGF game), as a paste does: 1 when it was loaded, else 0, with the
// game as it was and the message shown.
EMSCRIPTEN_KEEPALIVE int morvo_load_game(const char* text) {
  if (!morvo::web::game.loadGameText(text)) return 0;
  morvo::web::loadedGame = text;
  morvo::web::showMenuState();
  return 1;
}

// The game as it is copied out: its transcript, and the position line too
// when it did not begin at the standard start.
EMSCRIPTEN_KEEPALIVE const char* morvo_game_text() {
  static std::string text;
  text = morvo::gameText(morvo::web::game.playedGame());
  return text.c_str();
}

// The text of the game loaded last, which the kept words go on from; empty
// when they go on from a fresh start.
EMSCRIPTEN_KEEPALIVE const char* morvo_loaded_game() { return morvo::web::loadedGame.c_str(); }

// How many threads the computer's search runs on.
EMSCRIPTEN_KEEPALIVE int morvo_search_threads() { return morvo::searchThreads(); }
}
