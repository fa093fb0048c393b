/*
 * Searches a fixed number of plies by playing and taking back moves on one shared GameRecord.
 * searchRoot plays each computer move and calls searchPly, which recurses one ply at a time for
 * alternating sides. Results travel through the record, not return values: a ply leaves its best
 * in plyBest, and the ply above subtracts that from its own plyScore. The cutoffs read the same
 * arrays, so a ply's score must be stored before the next ply is searched.
 */
#include "reference_search.h"

#include <algorithm>

#include "constants.h"
#include "evaluation.h"
#include "move_ordering.h"
#include "move_play.h"

namespace morvo {

namespace {

int moverOfPly(int ply) { return ply % 2 == 1 ? CELL_COMPUTER : CELL_HUMAN; }

// Without this, a reply ply that never rose above kNoScore would add 200 to the move above instead
// of leaving its score as it is.
int collapsed(int best) { return best == kNoScore ? 0 : best; }

bool isEndgame(const GameRecord& rec) { return rec.moveNumber > rec.gates.midgameLastMove; }

bool isDeepest(const GameRecord& rec, int ply) {
  return isDeepestPly(rec.gates, rec.moveNumber, ply);
}

bool usesEvaluation(const GameRecord& rec, int ply) {
  return plyUsesEvaluation(rec.gates, rec.moveNumber, ply);
}

// Own score of a move that turns n discs, before any evaluation.
int plainScore(const GameRecord& rec, int ply, int square, int n) {
  // The gain is the discs turned plus the one placed: n = 3 scores 4.
  if (ply >= kFirstDiscGainPly) return n + 1;
  const int base = isEndgame(rec) ? n + 1 : rec.weight[square];
  // Early in the game turning discs costs points at the first plies: weight 10 with n = 3 gives 10
  // - 4 = 6.
  if (ply <= kLastEarlyGainCostPly) return base - (isEarlyGame(rec.moveNumber) ? n + 1 : 0);
  return base;
}

// Own score where the ply's gate allows the evaluation E of the opponent.
int evaluatedScore(const GameRecord& rec, int ply, int square, int n, int evaluation) {
  // The evaluation is the opponent's, so it is subtracted: weight 10 and evaluation 4 give 6, and
  // at an early ply with n = 3 the result is 3.
  const int score = rec.weight[square] - evaluation;
  return ply <= kLastEarlyTurnedCostPly && isEarlyGame(rec.moveNumber) ? score - n : score;
}

// The best value already secured by the side that moved at ply - 1. For ply 2 that is rootBest,
// since searchRoot keeps its best there and not in plyBest[1].
int boundAbove(const GameRecord& rec, int ply) {
  return ply == 2 ? rec.rootBest : rec.plyBest[ply - 1];
}

// Builds the move order of plies 1 to 6 into rec.orderLists[ply].
void orderPly(GameRecord& rec, int ply) {
  OrderList& list = rec.orderLists[ply];
  if (ply <= 3) {
    orderByTwoPly(rec, moverOfPly(ply), list);
  } else {
    orderByOnePly(rec, moverOfPly(ply), list);
  }
  if (ply == 6) partitionOrderList(list);
  sortOrderList(list);
  // An empty ordered list falls back to the candidate squares, and count must change with it
  // because it limits the caller's walk.
  list.useCandidateOrder = list.count == 0 ? 1 : 0;
  if (list.useCandidateOrder) list.count = rec.candidateCount;
}

// The squares a ply walks: its ordered moves, or the candidate list.
struct MoveSource {
  const OrderList* list;
  int count;
  int squareAt(const GameRecord& rec, int index) const {
    return list ? list->entries[index].square : rec.candidates[index];
  }
};

// A null list tells squareAt to read rec.candidates. Indices run from 1 to count in both cases.
MoveSource moveSource(GameRecord& rec, int ply) {
  if (ply > kOrderedPlies) return {nullptr, rec.candidateCount};
  orderPly(rec, ply);
  const OrderList& list = rec.orderLists[ply];
  return {list.useCandidateOrder ? nullptr : &list, list.count};
}

void searchPly(GameRecord& rec, int ply);

// The value of a pass at `ply`: the next ply is searched from the same position.
void passPly(GameRecord& rec, int ply) {
  // Stored before the recursion because the cutoff test at ply + 1 reads plyScore[ply].
  rec.plyScore[ply] = passScoreOf(rec.moveNumber, ply);
  searchPly(rec, ply + 1);
  const int value = rec.plyScore[ply] - collapsed(rec.plyBest[ply + 1]);
  rec.plyBest[ply] = std::max(rec.plyBest[ply], value);
}

// Deepest plies from kFirstDiscCountPly on only count the discs each legal
// move gains.
void countDiscsPly(GameRecord& rec, int ply) {
  const int mover = moverOfPly(ply);
  rec.plyScore[ply] = kNoScore;
  rec.plyBest[ply] = kNoScore;
  bool moved = false;
  for (int i = 1; i <= rec.candidateCount; ++i) {
    // The move is only tried, not played, so there is nothing to take back.
    const int n = tryMove(rec, rec.candidates[i], mover);
    if (n == 0) continue;
    moved = true;
    rec.plyScore[ply] = n + 1;
    rec.plyBest[ply] = std::max(rec.plyBest[ply], n + 1);
  }
  // Each pass goes one ply deeper, so stopping at kMaxPly is what ends the recursion when neither
  // side can move.
  if (!moved && ply < kMaxPly) passPly(rec, ply);
}

void searchPly(GameRecord& rec, int ply) {
  if (ply >= kFirstDiscCountPly && isDeepest(rec, ply)) {
    countDiscsPly(rec, ply);
    return;
  }
  const int mover = moverOfPly(ply);
  const bool deepest = isDeepest(rec, ply);
  rec.plyScore[ply] = kNoScore;
  rec.plyBest[ply] = kNoScore;
  const MoveSource source = moveSource(rec, ply);
  bool moved = false;
  for (rec.plyIndex[ply] = 1; rec.plyIndex[ply] <= source.count; ++rec.plyIndex[ply]) {
    const int square = source.squareAt(rec, rec.plyIndex[ply]);
    const int n = tryMove(rec, square, mover);
    if (n == 0) continue;
    moved = true;
    int own = plainScore(rec, ply, square, n);
    int* flips = rec.plyFlips[ply];
    rec.plyFlipCount[ply] = n;
    rec.plySquare[ply] = square;
    // Kept per ply because tryMove at deeper plies overwrites rec.flips, while takeBackMove needs
    // exactly the discs this move turned.
    std::copy(rec.flips + 1, rec.flips + 1 + n, flips + 1);
    playMove(rec, square, mover, flips, n);
    if (usesEvaluation(rec, ply)) {
      // Must run while the move is on the board, before takeBackMove, as it scores the position
      // the opponent would face.
      evaluatePosition(rec, opponentOf(mover));
      own = evaluatedScore(rec, ply, square, n, rec.evalScore);
    }
    rec.plyScore[ply] = own;
    if (deepest) {
      rec.plyBest[ply] = std::max(rec.plyBest[ply], own);
      takeBackMove(rec, square, mover, flips, n);
      // With 5 as the score above and a bound of 2, a reply of 4 leaves 1 and ends the walk; a
      // reply of 3 leaves 2, a tie, and the walk goes on.
      if (rec.plyScore[ply - 1] - rec.plyScore[ply] < boundAbove(rec, ply)) break;
    } else {
      searchPly(rec, ply + 1);
      takeBackMove(rec, square, mover, flips, n);
      const int value = rec.plyScore[ply] - collapsed(rec.plyBest[ply + 1]);
      rec.plyBest[ply] = std::max(rec.plyBest[ply], value);
      // Here a tie also ends the walk: with the same 5 and 2, a best reply of 3 is enough.
      if (boundAbove(rec, ply) >= rec.plyScore[ply - 1] - rec.plyBest[ply]) break;
    }
  }
  if (!moved) passPly(rec, ply);
}

// The ply-1 walk. With `values` every ply 2 is searched without the bound of
// the ply-1 moves before it; that only lets cut-short values become exact, so
// the move chosen is the same.
void searchRoot(GameRecord& rec, std::vector<PlyOneValue>* values) {
  rec.stats = {};
  rec.rootBest = kNoRootMove;
  rec.chosenSquare = 0;
  const MoveSource source = moveSource(rec, 1);
  for (rec.plyIndex[1] = 1; rec.plyIndex[1] <= source.count; ++rec.plyIndex[1]) {
    const int square = source.squareAt(rec, rec.plyIndex[1]);
    const int n = tryMove(rec, square, CELL_COMPUTER);
    if (n == 0) continue;
    int* flips = rec.plyFlips[1];
    rec.plyScore[1] = plainScore(rec, 1, square, n);
    rec.plySquare[1] = square;
    rec.plyFlipCount[1] = n;
    std::copy(rec.flips + 1, rec.flips + 1 + n, flips + 1);
    playMove(rec, square, CELL_COMPUTER, flips, n);
    const int rootBest = rec.rootBest;
    // Lifting the bound keeps earlier root moves from cutting this ply 2 short; the saved rootBest
    // is put back afterwards so that the comparison below still picks the best move.
    if (values) rec.rootBest = kNoRootMove;
    searchPly(rec, 2);
    rec.rootBest = rootBest;
    takeBackMove(rec, square, CELL_COMPUTER, flips, n);
    const int value = rec.plyScore[1] - collapsed(rec.plyBest[2]);
    if (values) values->push_back({square, value});
    if (value > rec.rootBest) {
      rec.rootBest = value;
      rec.chosenSquare = square;
      rec.chosenFlipCount = n;
      std::copy(flips + 1, flips + 1 + n, rec.chosenFlips + 1);
    }
  }
}

}  // namespace

void referenceBestMove(GameRecord& rec) { searchRoot(rec, nullptr); }

std::vector<PlyOneValue> referencePlyOneValues(GameRecord& rec) {
  std::vector<PlyOneValue> values;
  searchRoot(rec, &values);
  return values;
}

}  // namespace morvo
