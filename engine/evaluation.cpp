/*
 * Scores a position statically for one side and stores the late-game square weights.
 * evaluatePosition clears evalScore, then evalMode picks the evaluator that adds up the empty
 * candidates and subtracts the corner penalty; with a mode other than 2 or 3 the score stays 0. Of
 * the two evaluators, only the mobility one reads the weights.
 */
#include "evaluation.h"

namespace morvo {

namespace {

bool hasCapture(const GameRecord& rec, int square, int side) {
  const int opponent = opponentOf(side);
  for (int step : kDirections) {
    int scan = square + step;
    // The first neighbour must be an opponent disc, so a run ending on side turns at least one.
    // Border cells match neither side and stop the scan at the edge.
    if (rec.board[scan] != opponent) continue;
    while (rec.board[scan] == opponent) scan += step;
    if (rec.board[scan] == side) return true;
  }
  return false;
}

int opponentDiscsAround(const GameRecord& rec, int square, int side) {
  const int opponent = opponentOf(side);
  int count = 0;
  for (int step : kDirections) count += rec.board[square + step] == opponent;
  return count;
}

int cornerPenalty(const GameRecord& rec, int side, int perDisc) {
  const int opponent = opponentOf(side);
  int penalty = 0;
  for (const CornerSquares& c : kCorners) {
    // A corner held by either side counts: if the opponent holds both C-squares beside it, mode 2
    // adds 2 * 30 = 60.
    if (rec.board[c.corner] == CELL_EMPTY) continue;
    for (int cSquare : c.cSquares) penalty += rec.board[cSquare] == opponent ? perDisc : 0;
  }
  return penalty;
}

void evaluateMobility(GameRecord& rec, int side) {
  const int count = rec.candidateCount;
  for (int i = 1; i <= count; ++i) {
    rec.probe = rec.candidates[i];
    if (rec.board[rec.probe] > CELL_EMPTY) continue;
    // A weight of -10 drops a square even when the move is legal; -1 still counts.
    if (hasCapture(rec, rec.probe, side) && rec.weight[rec.probe] >= kLowestCountedWeight) {
      ++rec.evalScore;
    }
  }
  if (rec.moveNumber <= rec.gates.midgameLastMove) {
    rec.evalScore -= cornerPenalty(rec, side, kMode3CornerPenalty);
  }
}

void evaluateAdjacency(GameRecord& rec, int side) {
  const int count = rec.candidateCount;
  for (int i = 1; i <= count; ++i) {
    rec.probe = rec.candidates[i];
    if (rec.board[rec.probe] != CELL_EMPTY) continue;
    // A disc beside three empty candidates adds 3 in all, once for each square.
    rec.evalScore += opponentDiscsAround(rec, rec.probe, side);
  }
  rec.evalScore -= cornerPenalty(rec, side, kMode2CornerPenalty);
}

}  // namespace

void evaluatePosition(GameRecord& rec, int side) {
  ++rec.stats.evalCalls;
  rec.evalScore = 0;
  if (rec.evalMode == kEvalModeMobility) evaluateMobility(rec, side);
  if (rec.evalMode == kEvalModeAdjacency) evaluateAdjacency(rec, side);
}

void applyLateGameWeights(GameRecord& rec) {
  if (rec.moveNumber < kLateGameFrom) return;
  for (int i = 1; i <= 8; ++i) {
    for (int edge : {squareIndex(1, i), squareIndex(8, i), squareIndex(i, 1), squareIndex(i, 8)}) {
      rec.weight[edge] = 0;
    }
  }
  // Must follow the edge loop, which zeroes the corners too.
  for (const CornerSquares& c : kCorners) {
    rec.weight[c.corner] = kLateCornerWeight;
    rec.weight[c.xSquare] = 0;
  }
}

}  // namespace morvo
