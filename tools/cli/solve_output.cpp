/*
 * Puts solver results into text: the value of a finished game, the first move alone, or the whole
 * move list in the order the solver gave it.
 */
#include "solve_output.h"

#include <cctype>

#include "engine/position_text.h"

namespace morvo::cli {

namespace {

std::string moveName(int square) { return square == kPassSquare ? "pass" : squareName(square); }

std::string upperMoveName(int square) {
  std::string name = moveName(square);
  // Only the column letter changes: "g2" gives "G2", while "pass" stays in lower case.
  if (square != kPassSquare) name[0] = static_cast<char>(std::toupper(name[0]));
  return name;
}

}  // namespace

std::string signedValue(int value) {
  std::string text = std::to_string(value);
  if (value >= 0) text.insert(text.begin(), '+');
  return text;
}

std::string solvedText(const SolveResult& result, bool everyMove) {
  if (result.outcome == SolveOutcome::Over) return "over " + signedValue(result.value);
  if (!everyMove) {
    // The list must hold at least one move here, as front() of an empty one is undefined.
    return moveName(result.moves.front().square) + ' ' + signedValue(result.moves.front().value);
  }
  std::string text;
  for (const SolvedMove& move : result.moves) {
    if (!text.empty()) text += ' ';
    text += upperMoveName(move.square) + ':' + signedValue(move.value) + ';';
  }
  return text;
}

}  // namespace morvo::cli
