#pragma once

#include <array>
#include <vector>

#include "game_record.h"

namespace morvo {

// What one side did in its turn: the square it played, or 0 for a pass.
struct PlayedMove {
  int side;  // CELL_HUMAN or CELL_COMPUTER
  int square;

  bool operator==(const PlayedMove&) const = default;
};

// A game from its start: the board it started from, the side that moved
// first and every turn taken since, passes included.
struct PlayedGame {
  std::array<int, kMailboxSize> startBoard;
  int firstToMove;
  std::vector<PlayedMove> moves;

  bool operator==(const PlayedGame&) const = default;
};

// The standard start: the four centre discs, the human (dark) first.
PlayedGame standardStartGame();

// The start of a game the computer opens: the standard start with the
// colours exchanged, so that the computer's discs stand where the first
// mover's stand in the standard start.
PlayedGame computerOpenedGame();

// How a game began, as far as a transcript can tell.
enum class GameOpening { Standard, ComputerOpened, FromPosition };
GameOpening openingOf(const PlayedGame& game);

// Puts the board after every move of `game` into rec.board (the turns are
// taken as recorded, without checking them) and returns the side to move:
// the other side than the last to take a turn, or the first to move.
int replayGame(const PlayedGame& game, GameRecord& rec);

// The square of the disc `side` placed last in `game`; 0 when it placed
// none.
int lastSquarePlayed(const PlayedGame& game, int side);

// Whether the last turn `side` took in `game` was a pass (false when it took
// none).
bool lastTurnWasPass(const PlayedGame& game, int side);

}  // namespace morvo
