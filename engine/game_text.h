#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "played_game.h"

namespace morvo {

// The two texts in which games are kept and shared.
//
// A transcript: the squares played, in order, with no separators and the
// passes left out, dark (the human) first from the standard start
// ("f5d6c3d3c4f4").
//
// A position line: the board and the side to move, as best reads them (see
// position_line.h): X the human's discs, O the computer's.

// The squares in transcript form; a 0 (a pass) is left out.
std::string transcriptText(std::span<const int> squares);

// A board and its side to move, CELL_HUMAN ('X') or CELL_COMPUTER ('O').
std::string positionLineText(const GameRecord& rec, int sideToMove);

// The game as it is copied out: its transcript; for a game the computer
// opened, the transcript and the position line of the board now; for a game
// begun from some other position, or not begun, the position line of its
// start and the transcript of the moves since, if any.
struct GameTextParts {
  std::optional<std::string> transcript;
  std::optional<std::string> positionLine;
  bool positionIsStart = false;  // the position comes before the moves
};
GameTextParts gameTextParts(const PlayedGame& game);
// The parts, one a line, in the order they are read.
std::string gameText(const PlayedGame& game);

// The longest text readGameText reads.
inline constexpr std::size_t kMaxGameTextLength = 16384;

// Reads a transcript, a position line, or both (as gameText writes them:
// the moves and then the position they lead to, or a position and then the
// moves from it).
// Lenient in the form: squares in either case, blanks, commas, full stops
// and move numbers between them are skipped, and a pass may be written
// ("pass", "pa", "ps" or "--"). Strict in what counts: every move must be
// legal where it stands, and a pass is taken, written or not, only where the
// side to move has no legal move. With both, the moves must lead to the
// position, as it stands or with the colours exchanged (a game the computer
// opened). A position that starts a game must not be a board that no game
// reaches.
struct GameTextRead {
  std::optional<PlayedGame> game;
  std::string error;  // why there is no game: "move 12, c7: not a legal move for light"
};
GameTextRead readGameText(std::string_view text);

}  // namespace morvo
