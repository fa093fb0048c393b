#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gtp_board.h"

namespace morvo::cli {

// The Othello conventions of the protocol: colours "black"/"white" or
// "b"/"w", squares "a1".."h8" with row 1 at the top, both read in any case.
std::optional<Colour> parseColour(std::string_view text);
// The square, or 0 for "pass"; nullopt for anything else.
std::optional<int> parseVertex(std::string_view text);
// "D3", or "pass" for 0.
std::string vertexName(int square);
std::string colourName(Colour colour);

// "Next move: Black", "Next move: White" or "Game ended".
std::string turnLine(const GtpBoard& board);
// Whether `line` is one of the lines that turnLine makes.
bool isTurnLine(std::string_view line);
// The turn line, then the board with 'X' black, 'O' white and '.' empty.
std::string boardDiagram(const GtpBoard& board);
// Black's discs minus White's, the empty squares counted for the winner.
int finalDiscDifference(const GtpBoard& board);
// "B+N", "W+N" or "0" for a final disc difference, Black's minus White's.
std::string scoreText(int blackMinusWhite);
std::string finalScoreText(const GtpBoard& board);

}  // namespace morvo::cli
