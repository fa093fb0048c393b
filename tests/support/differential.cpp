/*
 * Runs the reference and the fast search on equal records of one position and describes each
 * disagreement as text. Each form runs twice, once for its move alone and once with ply-one
 * values, so the move is also checked when values are collected. The reference's plain run is the
 * yardstick for the moves of the other three.
 */
#include "differential.h"

#include <sstream>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/fast/fast_search.h"
#include "engine/position_text.h"
#include "engine/reference_search.h"

namespace morvo {

namespace {

std::string moveText(const GameRecord& rec) {
  if (rec.chosenSquare == 0) return "pass";
  std::string text = squareName(rec.chosenSquare) + " turning";
  // The list is read from index 1 up to the count; the same discs in another order give a
  // different text.
  for (int k = 1; k <= rec.chosenFlipCount; ++k) text += ' ' + squareName(rec.chosenFlips[k]);
  return text;
}

std::string valuesText(const std::vector<PlyOneValue>& values) {
  std::string text;
  for (const PlyOneValue& v : values)
    text += ' ' + squareName(v.square) + ':' + std::to_string(v.value);
  return text;
}

bool sameValues(const std::vector<PlyOneValue>& a, const std::vector<PlyOneValue>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].square != b[i].square || a[i].value != b[i].value) return false;
  }
  return true;
}

}  // namespace

std::string differencesBetweenForms(const SeededPosition& position) {
  GameRecord reference = searchRecordOf(position);
  // Both copies must be taken before the reference search, which writes its choice into the
  // record.
  GameRecord fast = reference;
  GameRecord fastWithValues = reference;
  referenceBestMove(reference);
  GameRecord referenceWithValues = searchRecordOf(position);
  const std::vector<PlyOneValue> expectedValues = referencePlyOneValues(referenceWithValues);
  fastSearchBestMove(fast);
  std::vector<PlyOneValue> values;
  fastSearchBestMove(fastWithValues, &values);

  std::ostringstream out;
  const std::string expected = moveText(reference);
  for (const GameRecord* rec : {&fast, &fastWithValues, &referenceWithValues}) {
    if (moveText(*rec) != expected)
      out << " move: expected " << expected << ", got " << moveText(*rec) << ';';
  }
  if (!sameValues(values, expectedValues)) {
    out << " values: expected" << valuesText(expectedValues) << ", got" << valuesText(values)
        << ';';
  }
  // A search has to leave the board as it found it; this is checked on the two fast records.
  if (boardText(fast) != position.board || boardText(fastWithValues) != position.board) {
    out << " board changed;";
  }
  if (out.str().empty()) return {};
  return std::string(levelKeyword(position.level)) + " move " +
         std::to_string(position.moveNumber) + ' ' + position.board + ':' + out.str();
}

}  // namespace morvo
