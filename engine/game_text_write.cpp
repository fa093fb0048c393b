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
  const int sideToMove = replayGame(game, rec);
  std::vector<int> squares;
  for (const PlayedMove& move : game.moves) squares.push_back(move.square);
  const std::string transcript = transcriptText(squares);
  const GameOpening opening = openingOf(game);
  if (opening == GameOpening::Standard && !transcript.empty()) return {transcript, std::nullopt};
  if (opening == GameOpening::ComputerOpened && !transcript.empty()) {
    return {transcript, positionLineText(rec, sideToMove)};
  }
  return {std::nullopt, positionLineText(rec, sideToMove)};
}

std::string gameText(const PlayedGame& game) {
  const GameTextParts parts = gameTextParts(game);
  if (!parts.transcript) return *parts.positionLine;
  return parts.positionLine ? *parts.transcript + '\n' + *parts.positionLine : *parts.transcript;
}

}  // namespace morvo
