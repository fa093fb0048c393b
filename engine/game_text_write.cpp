/*
 * Turns a played game into text of at most two lines: a transcript of the squares played and,
 * where the transcript alone does not settle the game, a position line with the board and the side
 * to move. gameTextParts replays the game and chooses the parts; gameText puts them in order, a
 * starting position above the transcript and a final one below it.
 */
#include <algorithm>
#include <iterator>
#include <vector>

#include "game_text.h"
#include "position_text.h"

namespace morvo {

std::string transcriptText(std::span<const int> squares) {
  std::string text;
  for (int square : squares) {
    if (square != 0) text += squareName(square);
  }
  return text;
}

std::string positionLineText(const GameRecord& rec, int sideToMove) {
  return boardText(rec) + ' ' + (sideToMove == CELL_HUMAN ? kDarkChar : kLightChar);
}

GameTextParts gameTextParts(const PlayedGame& game) {
  GameRecord rec{};
  std::copy(std::begin(game.startBoard), std::end(game.startBoard), rec.board);
  // Built before replayGame, which overwrites rec.board with the final position.
  const std::string start = positionLineText(rec, game.firstToMove);
  const int sideToMove = replayGame(game, rec);
  std::vector<int> squares;
  for (const PlayedMove& move : game.moves) squares.push_back(move.square);
  std::optional<std::string> transcript = transcriptText(squares);
  // A game with no moves, or with passes only, has no transcript; the first two cases below then
  // leave the switch and give the start position.
  if (transcript->empty()) transcript.reset();
  switch (openingOf(game)) {
    case GameOpening::Standard:
      if (transcript) return {transcript, std::nullopt, false};
      break;
    case GameOpening::ComputerOpened:
      if (transcript) return {transcript, positionLineText(rec, sideToMove), false};
      break;
    case GameOpening::FromPosition: break;
  }
  return {transcript, start, true};
}

std::string gameText(const PlayedGame& game) {
  const GameTextParts parts = gameTextParts(game);
  std::vector<std::string> lines;
  if (parts.positionIsStart) lines.push_back(*parts.positionLine);
  if (parts.transcript) lines.push_back(*parts.transcript);
  if (parts.positionLine && !parts.positionIsStart) lines.push_back(*parts.positionLine);
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace morvo
