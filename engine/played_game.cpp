/*
 * Builds the two known starts of a game, tells which of them a recorded game has, and rebuilds its
 * board by playing the recorded turns again. The starts come from resetGame on a scratch record,
 * so openingOf compares against the same setup a new game uses. The last two functions search the
 * turns from the end.
 */
#include "played_game.h"

#include <algorithm>
#include <iterator>

#include "game_setup.h"
#include "move_play.h"
#include "position_line.h"

namespace morvo {

PlayedGame standardStartGame() {
  GameRecord rec{};
  resetGame(rec);
  PlayedGame game{{}, CELL_HUMAN, {}};
  std::copy(std::begin(rec.board), std::end(rec.board), game.startBoard.begin());
  return game;
}

PlayedGame computerOpenedGame() {
  GameRecord rec{};
  resetGame(rec);
  exchangeColours(rec);
  PlayedGame game{{}, CELL_COMPUTER, {}};
  std::copy(std::begin(rec.board), std::end(rec.board), game.startBoard.begin());
  return game;
}

GameOpening openingOf(const PlayedGame& game) {
  const auto sameStart = [&game](const PlayedGame& start) {
    return game.startBoard == start.startBoard && game.firstToMove == start.firstToMove;
  };
  // The moves take no part in the comparison, only the board and the first side to move.
  if (sameStart(standardStartGame())) return GameOpening::Standard;
  if (sameStart(computerOpenedGame())) return GameOpening::ComputerOpened;
  return GameOpening::FromPosition;
}

int replayGame(const PlayedGame& game, GameRecord& rec) {
  std::copy(std::begin(game.startBoard), std::end(game.startBoard), rec.board);
  for (const PlayedMove& move : game.moves) {
    // A pass changes no square, but its side still counts for the side to move returned below.
    if (move.square == 0) continue;
    const int turned = tryMove(rec, move.square, move.side);
    // playMove leaves the disc counters and moveNumber of rec alone; only the board is brought up
    // to date.
    playMove(rec, move.square, move.side, rec.flips, turned);
  }
  return game.moves.empty() ? game.firstToMove : opponentOf(game.moves.back().side);
}

int lastSquarePlayed(const PlayedGame& game, int side) {
  const auto last = std::find_if(
      game.moves.rbegin(), game.moves.rend(),
      [side](const PlayedMove& move) { return move.side == side && move.square != 0; });
  return last != game.moves.rend() ? last->square : 0;
}

bool lastTurnWasPass(const PlayedGame& game, int side) {
  // Passes match here, unlike in lastSquarePlayed: after a disc and then a pass by `side`, this is
  // true while lastSquarePlayed still gives the disc's square.
  const auto last = std::find_if(game.moves.rbegin(), game.moves.rend(),
                                 [side](const PlayedMove& move) { return move.side == side; });
  return last != game.moves.rend() && last->square == 0;
}

}  // namespace morvo
