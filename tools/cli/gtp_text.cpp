/*
 * Translates between the board's values and the text that controllers read and write. The parsers
 * lower the case first and give nullopt for words they do not know, while the writers build move
 * names, the turn line, the diagram and the score from a board they only read.
 */
#include "gtp_text.h"

#include <algorithm>
#include <cctype>

#include "engine/position_text.h"

namespace morvo::cli {

namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  return lower;
}

// The cell codes are those of the game, named after its two players; here they stand for colours,
// human for black and computer for white, whoever is playing.
char cellChar(int cell) {
  switch (cell) {
    case CELL_HUMAN: return 'X';
    case CELL_COMPUTER: return 'O';
    default: return '.';
  }
}

}  // namespace

std::optional<Colour> parseColour(std::string_view text) {
  const std::string lower = lowerCase(text);
  if (lower == "black" || lower == "b") return Colour::Black;
  if (lower == "white" || lower == "w") return Colour::White;
  return std::nullopt;
}

std::optional<int> parseVertex(std::string_view text) {
  const std::string lower = lowerCase(text);
  // 0 is free to mean a pass only as long as no square has that index.
  if (lower == "pass") return 0;
  return squareFromName(lower);
}

std::string vertexName(int square) {
  if (square == 0) return "pass";
  std::string name = squareName(square);
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string colourName(Colour colour) { return colour == Colour::Black ? "Black" : "White"; }

std::string turnLine(const GtpBoard& board) {
  const auto side = board.sideToMove();
  return side ? "Next move: " + colourName(*side) : "Game ended";
}

std::string boardDiagram(const GtpBoard& board) {
  std::string text = turnLine(board) + "\n    A B C D E F G H\n";
  for (int row = 1; row <= 8; ++row) {
    text += "  " + std::to_string(row);
    for (int col = 1; col <= 8; ++col) {
      text += ' ';
      text += cellChar(board.cell(squareIndex(row, col)));
    }
    // No newline after row 8: formatGtpReply adds the ending, and an extra one would put another
    // empty line after the reply.
    if (row < 8) text += '\n';
  }
  return text;
}

// With 40 black discs, 20 white and 4 empty squares the result is 20 + 4 = 24, which scoreText
// writes as "B+24"; with the colours exchanged it is -24, "W+24". In a draw the empty squares go
// to nobody.
int finalDiscDifference(const GtpBoard& board) {
  const int difference = board.discs(Colour::Black) - board.discs(Colour::White);
  if (difference > 0) return difference + board.emptySquares();
  if (difference < 0) return difference - board.emptySquares();
  return 0;
}

std::string scoreText(int blackMinusWhite) {
  if (blackMinusWhite > 0) return "B+" + std::to_string(blackMinusWhite);
  if (blackMinusWhite < 0) return "W+" + std::to_string(-blackMinusWhite);
  return "0";
}

std::string finalScoreText(const GtpBoard& board) { return scoreText(finalDiscDifference(board)); }

}  // namespace morvo::cli
