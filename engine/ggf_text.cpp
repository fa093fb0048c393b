/*
 * Reads and writes games in GGF, with black as the human's side and white as the computer's.
 * readGgfText walks the text between its markers one property at a time: BO replaces the standard
 * start, while the turns of B and W are only collected and go to playWrittenTurns once the whole
 * body is read. An empty error string means success throughout, and the first error that is not
 * empty ends the reading as a refusal. ggfText goes the other way, from a game to text.
 */
#include "ggf_text.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <vector>

#include "board_reachability.h"
#include "game_text_errors.h"
#include "position_text.h"
#include "text_catalogue.h"
#include "written_turns.h"

namespace morvo {

namespace {

constexpr std::string_view kBlank = " \t\r\n";
constexpr std::string_view kGameStart = "(;";
constexpr std::string_view kGameEnd = ";)";
constexpr char kBlackChar = '*';
constexpr char kWhiteChar = 'O';
// A reason a GGF text is not read, marked as GGF's in every language.
GameTextRead ggfRefusal(std::string_view reason) { return {{}, "GGF: " + std::string(reason)}; }

// The start of `text` as an error message quotes it: one line, printable.
std::string quoted(std::string_view text) {
  std::string shown;
  for (char c : text.substr(0, 40)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte >= 0x20 && byte < 0x7f ? c : '?';
  }
  return text.size() > 40 ? shown + "..." : shown;
}

// Compares without regard to case; the four-iterator std::equal also makes words of different
// lengths unequal.
bool sameWord(std::string_view a, std::string_view b) {
  return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The start of BO[...] into `game`; false when it is not an 8x8 board.
bool readStart(std::string_view value, PlayedGame& game) {
  std::istringstream words{std::string(value)};
  std::string size, board, side, more;
  // Exactly three words are accepted: a missing one fails the first reads, and a fourth one makes
  // the read into `more` succeed.
  if (!(words >> size >> board >> side) || (words >> more) || size != "8") return false;
  // readBoard expects the dark character of position lines, so GGF's '*' is exchanged first;
  // ggfText makes the opposite exchange.
  std::replace(std::begin(board), std::end(board), kBlackChar, kDarkChar);
  GameRecord rec{};
  if (board.size() != static_cast<std::size_t>(kBoardSquares) || !readBoard(board, rec))
    return false;
  if (side != std::string(1, kBlackChar) && side != std::string(1, kWhiteChar)) return false;
  std::copy(std::begin(rec.board), std::end(rec.board), game.startBoard.begin());
  game.firstToMove = side[0] == kBlackChar ? CELL_HUMAN : CELL_COMPUTER;
  return true;
}

// The turn of B[...] or W[...]; nullopt when it is neither a square nor PA.
std::optional<WrittenTurn> readTurn(std::string_view name, std::string_view value) {
  // readProperty calls this for B and W only, so a name other than "B" means white.
  const int side = name == "B" ? CELL_HUMAN : CELL_COMPUTER;
  // Without a '/' find gives npos and substr keeps the whole value; "f5//0.01" is cut to "f5".
  const std::string_view move = value.substr(0, value.find('/'));
  if (sameWord(move, "pa")) return WrittenTurn{0, side};
  if (move.size() != 2) return std::nullopt;
  // Only the column letter has a case to fold, so "F5" is looked up as "f5".
  const char column = static_cast<char>(std::tolower(static_cast<unsigned char>(move[0])));
  const std::optional<int> square = squareFromName(std::string{column, move[1]});
  if (!square) return std::nullopt;
  return WrittenTurn{*square, side};
}

// Reads one property into `game` or `turns`; the reason it cannot, else "".
std::string readProperty(std::string_view name, std::string_view value, PlayedGame& game,
                         std::vector<WrittenTurn>& turns) {
  const std::string property = std::string(name) + "[" + quoted(value) + "]";
  if (name == "GM" && !sameWord(value, "othello")) {
    return translatedFilledIn(kReadNotOthelloFormat, "%s", {property});
  }
  if (name == "TY" && !value.starts_with("8")) {
    return translatedFilledIn(kReadNotEightByEightFormat, "%s", {property});
  }
  if (name == "BO" && !readStart(value, game)) {
    return translatedFilledIn(kReadGgfBoardFormat, "%s", {property});
  }
  // readStart has succeeded by now and filled game.startBoard, which is copied into a scratch
  // record because the reachability check takes a GameRecord.
  if (name == "BO") {
    GameRecord start{};
    std::copy(std::begin(game.startBoard), std::end(game.startBoard), start.board);
    if (std::optional<std::string> reason = unreachableBoardReason(start)) return *reason;
  }
  if (name == "B" || name == "W") {
    const std::optional<WrittenTurn> turn = readTurn(name, value);
    if (!turn) return translatedFilledIn(kReadGgfMoveFormat, "%s", {property});
    turns.push_back(*turn);
  }
  // Reached by accepted properties and also by names not tested above, such as PC, which are
  // skipped without an error.
  return "";
}

}  // namespace

bool isGgfText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlank);
  return first != std::string_view::npos && text.substr(first).starts_with(kGameStart);
}

GameTextRead readGgfText(std::string_view text) {
  // Needs a text that isGgfText accepts: the first character that is not blank must begin
  // kGameStart, or the wrong characters are removed.
  text.remove_prefix(text.find_first_not_of(kBlank) + kGameStart.size());
  const std::size_t end = text.find(kGameEnd);
  if (end == std::string_view::npos) return ggfRefusal(translated(kReadGgfNoEnd));
  std::string_view body = text.substr(0, end);
  // Stays the start of the game when the text has no BO.
  PlayedGame game = standardStartGame();
  std::vector<WrittenTurn> turns;
  // Skips blank space before each property. When only blanks are left, find_first_not_of gives
  // npos, which substr would reject with an exception; std::min turns it into the size, so the
  // body becomes empty and the loop ends.
  while (!(body = body.substr(std::min(body.find_first_not_of(kBlank), body.size()))).empty()) {
    const std::size_t open = body.find('[');
    const std::size_t close = body.find(']');
    const std::string_view name = body.substr(0, open);
    // std::all_of is true for an empty range, so the missing name in "[8]" needs its own test.
    const bool named = !name.empty() && std::all_of(std::begin(name), std::end(name),
                                                    [](char c) { return c >= 'A' && c <= 'Z'; });
    if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
        !named) {
      return ggfRefusal(
          translatedFilledIn(kReadGgfNotAPropertyFormat, "%s", {quoted(body.substr(0, 20))}));
    }
    // A value runs to the first ']' and so cannot contain one. In "B[f5]" open is 1 and close is
    // 4, which gives the 4 - 1 - 1 = 2 characters "f5".
    const std::string_view value = body.substr(open + 1, close - open - 1);
    if (std::string error = readProperty(name, value, game, turns); !error.empty()) {
      return ggfRefusal(error);
    }
    body.remove_prefix(close + 1);
  }
  GameRecord rec{};
  // Played only after the loop, so a BO written after some turns still sets the board they start
  // from.
  if (std::string error = playWrittenTurns(turns, game, rec); !error.empty()) {
    return ggfRefusal(error);
  }
  return {game, ""};
}

std::string ggfText(const PlayedGame& game) {
  GameRecord rec{};
  std::copy(std::begin(game.startBoard), std::end(game.startBoard), rec.board);
  std::string board = boardText(rec);
  std::replace(std::begin(board), std::end(board), kDarkChar, kBlackChar);
  // The colour follows the side, not the order of play: a game the computer opens is written with
  // 'O' to move.
  const char firstToMove = game.firstToMove == CELL_HUMAN ? kBlackChar : kWhiteChar;
  std::string text =
      std::string(kGameStart) + "GM[Othello]PC[Morvo]TY[8]BO[8 " + board + ' ' + firstToMove + ']';
  for (const PlayedMove& move : game.moves) {
    text += move.side == CELL_HUMAN ? "B[" : "W[";
    text += move.square == 0 ? std::string("PA") : squareName(move.square);
    text += ']';
  }
  return text + std::string(kGameEnd);
}

}  // namespace morvo
