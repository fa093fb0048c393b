/*
 * Turns a pasted text into a checked game, or into the reason why it is none. The text is first
 * split into written turns and at most one position line, without looking at the rules. The turns
 * are then played out on a scratch record, and a position is used either as the start of the game
 * or as the board the moves must reach. Errors travel back as non-empty strings, and the first one
 * stops the reading.
 */
#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "board_reachability.h"
#include "game_text.h"
#include "game_text_errors.h"
#include "ggf_text.h"
#include "position_line.h"
#include "position_text.h"
#include "text_catalogue.h"
#include "written_turns.h"

namespace morvo {

namespace {

// The '-' is a board character too, so it counts as a separator only after splitText has ruled out
// a board and a pass.
constexpr std::string_view kSeparators = " \t\r\n\v\f,.;:()[]-";
constexpr std::string_view kBoardChars = "XO-";
constexpr std::string_view kBlankOrComment = " \t\r\n;#";
constexpr std::size_t npos = std::string_view::npos;
// Longer words come before their own beginnings: if "pa" were tried before "pass", the "ss" left
// over would be refused. The words must be lower case, as only the text is lowered for the
// comparison.
constexpr std::string_view kPassWords[] = {"pass", "pa", "ps", "--"};
// A run of board characters this long starts a board; a shorter one is a
// separator or a pass.
constexpr std::size_t kShortestBoardRun = 3;

// The parts of a game text: its turns as written and the position line, if
// any, with how many of the turns come before it.
struct TextParts {
  std::vector<WrittenTurn> turns;
  std::optional<std::string_view> positionLine;
  std::size_t turnsBeforePosition = 0;
  std::string error;
};

// Counts places from 1, so index 4 is told as character 5. Bytes outside printable ASCII appear as
// '?'. The index must lie inside the text.
std::string characterAt(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  const std::string shown = byte >= 0x20 && byte < 0x7f ? std::string(1, text[at]) : "?";
  return translatedFilledIn(kReadCharacterFormat, "%s", {std::to_string(at + 1), shown});
}

// Returns the length of the pass word found at this place, or 0 for none. Near the end of the text
// the piece compared is shorter than the word, and the unequal lengths make the match fail.
std::size_t passWordAt(std::string_view text, std::size_t at) {
  for (std::string_view word : kPassWords) {
    const std::string_view found = text.substr(at, word.size());
    const bool same =
        std::equal(std::begin(found), std::end(found), std::begin(word), std::end(word),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    if (same) return word.size();
  }
  return 0;
}

std::optional<int> squareAt(std::string_view text, std::size_t at) {
  // A square needs two characters, so a lone last letter is none.
  if (at + 1 >= text.size()) return std::nullopt;
  const char column = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
  return squareFromName(std::string{column, text[at + 1]});
}

// The end of the position line that starts at `at`: the board, then on the
// same line the side to move and a comment, each optional. Sets the line in
// `parts`, or the error.
std::size_t takePositionLine(std::string_view text, std::size_t at, TextParts& parts) {
  // The search gives npos when the run reaches the end of the text; the minimum turns that into
  // the text's length.
  const std::size_t run = std::min(text.find_first_not_of(kBoardChars, at), text.size()) - at;
  if (run != static_cast<std::size_t>(kBoardSquares)) {
    parts.error = translatedFilledIn(kReadBoardSizeFormat, "%s",
                                     {characterAt(text, at), std::to_string(run)});
    // The place does not advance on an error; the loop in splitText stops because the error is
    // set.
    return at;
  }
  if (parts.positionLine) {
    parts.error = translatedFilledIn(kReadSecondPositionFormat, "%s", {characterAt(text, at)});
    return at;
  }
  std::size_t end = std::min(text.find_first_not_of(" \t", at + run), text.size());
  // The letter counts as the side to move only when it stands alone, before a blank, a comment or
  // the end of the text. In any other case it is left for splitText to read.
  const bool side = end < text.size() && (text[end] == kDarkChar || text[end] == kLightChar) &&
                    (end + 1 == text.size() || kBlankOrComment.find(text[end + 1]) != npos);
  if (side) end = std::min(text.find_first_not_of(" \t", end + 1), text.size());
  if (end < text.size() && (text[end] == ';' || text[end] == '#')) {
    // A comment ends at the line break, so moves on the next line are still read.
    end = std::min(text.find('\n', end), text.size());
  }
  parts.positionLine = text.substr(at, end - at);
  // Records where the position stands among the turns, which later decides whether it is the start
  // or the end of the game.
  parts.turnsBeforePosition = parts.turns.size();
  return end;
}

// The order of the tests matters, because '-' has three meanings: three or more board characters
// in a row are a board, "--" is a pass and a single '-' is skipped. In "1. f5 d6" the digit, the
// full stop and the blanks are skipped and two turns are kept. Each branch either moves on or sets
// the error, so the loop ends.
TextParts splitText(std::string_view text) {
  TextParts parts;
  std::size_t at = 0;
  while (at < text.size() && parts.error.empty()) {
    const char c = text[at];
    const std::size_t boardRun =
        std::min(text.find_first_not_of(kBoardChars, at), text.size()) - at;
    if (boardRun >= kShortestBoardRun) {
      at = takePositionLine(text, at, parts);
    } else if (const std::size_t pass = passWordAt(text, at)) {
      parts.turns.push_back({0});
      at += pass;
    } else if (const std::optional<int> square = squareAt(text, at)) {
      parts.turns.push_back({*square});
      at += 2;
    } else if (kSeparators.find(c) != std::string_view::npos ||
               std::isdigit(static_cast<unsigned char>(c))) {
      ++at;
    } else {
      parts.error = translatedFilledIn(kReadNotASquareFormat, "%s", {characterAt(text, at)});
    }
  }
  return parts;
}

// The game of the moves in `game`, whose board is in `played`, made to end
// in the position of `given`, with `side` to move; the reason when it cannot.
std::string joinPosition(PlayedGame& game, GameRecord& played, const GameRecord& given, int side) {
  const auto sameBoard = [&given](const GameRecord& rec) {
    return std::equal(std::begin(rec.board), std::end(rec.board), std::begin(given.board),
                      std::end(given.board));
  };
  if (!sameBoard(played)) {
    // With a different board, the same moves are tried with the colours exchanged, which fits a
    // game the computer opened. If that matches, the start board, the first side and the side of
    // each move are exchanged too, so that the game agrees with the board.
    exchangeColours(played);
    if (!sameBoard(played)) return std::string(translated(kReadMovesMissPosition));
    game.startBoard = computerOpenedGame().startBoard;
    game.firstToMove = CELL_COMPUTER;
    for (PlayedMove& move : game.moves) move.side = opponentOf(move.side);
  }
  const int next = game.moves.empty() ? game.firstToMove : opponentOf(game.moves.back().side);
  if (next == side) return "";
  // The position names the other side to move. That is right only if the side whose turn it is has
  // no legal move; its pass is then added. If light is next but cannot move and the position says
  // dark, a pass for light is appended.
  if (hasLegalMove(played, next)) {
    return std::string(translated(side == CELL_HUMAN ? kReadDarkGivenButLightCanMove
                                                     : kReadLightGivenButDarkCanMove));
  }
  game.moves.push_back({next, 0});
  return "";
}

// The game that starts at the position `given`, with `side` to move, and
// goes on with `turns`.
GameTextRead readFromPosition(const GameRecord& given, int side,
                              const std::vector<WrittenTurn>& turns) {
  // The board is checked before any turn is played on it, so a bad start is reported ahead of a
  // bad move.
  if (std::optional<std::string> reason = unreachableBoardReason(given)) return {{}, *reason};
  PlayedGame game{{}, side, {}};
  std::copy(std::begin(given.board), std::end(given.board), game.startBoard.begin());
  GameRecord played{};
  if (std::string error = playWrittenTurns(turns, game, played); !error.empty()) {
    return {{}, error};
  }
  return {game, ""};
}

GameTextRead readParts(const TextParts& parts) {
  PlayedGame game = standardStartGame();
  GameRecord played{};
  if (!parts.positionLine) {
    std::string error = playWrittenTurns(parts.turns, game, played);
    return {error.empty() ? std::optional(game) : std::nullopt, error};
  }
  GameRecord given{};
  const std::optional<PositionLine> line = readPositionLine(*parts.positionLine, given);
  if (!line) {
    return {{}, std::string(translated(kReadAfterTheBoard))};
  }
  const int side = line->darkToMove ? CELL_HUMAN : CELL_COMPUTER;
  // No turns before the position make it the start of the game, even when no moves follow.
  if (parts.turnsBeforePosition == 0) return readFromPosition(given, side, parts.turns);
  // Some turns stand before the position and some after, for instance two of three, so it is
  // neither start nor end.
  if (parts.turnsBeforePosition < parts.turns.size()) {
    return {{}, std::string(translated(kReadMovesAroundPosition))};
  }
  if (std::string error = playWrittenTurns(parts.turns, game, played); !error.empty()) {
    return {{}, error};
  }
  // The moves are legal by now; what remains is whether they lead to the given board and side to
  // move.
  if (std::string error = joinPosition(game, played, given, side); !error.empty()) {
    return {{}, error};
  }
  return {game, ""};
}

}  // namespace

GameTextRead readGameText(std::string_view text) {
  // Checked first, so that an overlong text is refused without being scanned.
  if (text.size() > kMaxGameTextLength) {
    return {{},
            translatedFilledIn(kReadTooLongFormat, "%s",
                               {std::to_string(text.size()), std::to_string(kMaxGameTextLength)})};
  }
  // Asked before splitText, which knows nothing of GGF properties and would stop at their names.
  if (isGgfText(text)) return readGgfText(text);
  const TextParts parts = splitText(text);
  if (!parts.error.empty()) return {{}, parts.error};
  // A text of nothing but separators and digits, such as "1. 2.", splits without error yet holds
  // no game.
  if (parts.turns.empty() && !parts.positionLine)
    return {{}, std::string(translated(kReadNothing))};
  return readParts(parts);
}

}  // namespace morvo
