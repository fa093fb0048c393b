#include "position_line.h"

#include <algorithm>

#include "position_text.h"

namespace morvo {

namespace {

constexpr std::string_view kBlank = " \t";

// Whether `text`, what is left of the line, is nothing or a comment.
bool endsInComment(std::string_view text) {
  return text.empty() || text.front() == ';' || text.front() == '#';
}

// The side to move written in `rest`, what follows the board; nullopt when
// `rest` is not blank space, a side to move and a comment, each optional.
std::optional<PositionLine> readSuffix(std::string_view rest) {
  if (endsInComment(rest)) return PositionLine{};
  if (kBlank.find(rest.front()) == std::string_view::npos) return std::nullopt;
  rest.remove_prefix(std::min(rest.find_first_not_of(kBlank), rest.size()));
  if (endsInComment(rest)) return PositionLine{};
  const char side = rest.front();
  if (side != kDarkChar && side != kLightChar) return std::nullopt;
  rest.remove_prefix(1);
  rest.remove_prefix(std::min(rest.find_first_not_of(kBlank), rest.size()));
  if (!endsInComment(rest)) return std::nullopt;
  return PositionLine{side == kDarkChar};
}

}  // namespace

std::optional<PositionLine> readPositionLine(std::string_view line, GameRecord& rec) {
  if (!readBoard(line, rec)) return std::nullopt;
  return readSuffix(line.substr(kBoardSquares));
}

void exchangeColours(GameRecord& rec) {
  for (int& cell : rec.board) {
    if (cell == CELL_COMPUTER || cell == CELL_HUMAN) cell = opponentOf(cell);
  }
}

}  // namespace morvo
