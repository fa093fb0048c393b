/*
 * Scores the legal moves by a shallow look and sorts them best first for the search to walk. An
 * ordering function fills the list, partitionOrderList may then rearrange it, and sortOrderList
 * has to come last, since it alone guarantees descending scores. Trial moves are played on the
 * shared board in rec, so each is taken back before the next one is tried.
 */
#include "move_ordering.h"

#include <algorithm>
#include <utility>

#include "evaluation.h"
#include "move_play.h"

namespace morvo {

namespace {

// weight - evaluation of the side to reply, on the position after the move.
int weightLessEvaluation(GameRecord& rec, int square, int mover, int turned) {
  evaluatePosition(rec, opponentOf(mover));
  return rec.weight[square] - rec.evalScore - (isEarlyGame(rec.moveNumber) ? turned : 0);
}

int bestReplyScore(GameRecord& rec, int mover, int own, int bound) {
  const int opponent = opponentOf(mover);
  int best = kNoScore;
  for (int j = 1; j <= rec.candidateCount; ++j) {
    const int square = rec.candidates[j];
    const int turned = tryMove(rec, square, opponent);
    if (turned == 0) continue;
    playMove(rec, square, opponent, rec.flips, turned);
    const int reply = weightLessEvaluation(rec, square, opponent, turned);
    // With own 10 and bound 4, a reply of 7 leaves 3 and stops the walk, while a reply of 6 leaves
    // 4 and lets it go on.
    const bool cut = own - reply < bound;
    best = std::max(best, reply);
    takeBackMove(rec, square, opponent, rec.flips, turned);
    if (cut) break;
  }
  return best == kNoScore ? 0 : best;
}

}  // namespace

void orderByTwoPly(GameRecord& rec, int mover, OrderList& list) {
  int bound = kNoScore;
  list.count = 0;
  int flips[kMaxFlips + 1];
  for (int i = 1; i <= rec.candidateCount; ++i) {
    const int square = rec.candidates[i];
    const int turned = tryMove(rec, square, mover);
    if (turned == 0) continue;
    // bestReplyScore scans replies into rec.flips, so this move's turned squares need their own
    // copy for takeBackMove.
    std::copy(rec.flips + 1, rec.flips + 1 + turned, flips + 1);
    playMove(rec, square, mover, flips, turned);
    const int own = weightLessEvaluation(rec, square, mover, turned);
    const int score = own - bestReplyScore(rec, mover, own, bound);
    takeBackMove(rec, square, mover, flips, turned);
    bound = std::max(bound, score);
    list.entries[++list.count] = {square, score};
  }
}

void orderByOnePly(GameRecord& rec, int mover, OrderList& list) {
  list.count = 0;
  for (int i = 1; i <= rec.candidateCount; ++i) {
    const int square = rec.candidates[i];
    const int turned = tryMove(rec, square, mover);
    if (turned == 0) continue;
    playMove(rec, square, mover, rec.flips, turned);
    // Passes 0 for turned because the early-game deduction is made once, below. The result is
    // stored before the next evaluation replaces evalScore.
    int score = weightLessEvaluation(rec, square, mover, 0);
    evaluatePosition(rec, mover);
    score += rec.evalScore - (isEarlyGame(rec.moveNumber) ? turned : 0);
    takeBackMove(rec, square, mover, rec.flips, turned);
    list.entries[++list.count] = {square, score};
  }
}

void partitionOrderList(OrderList& list) {
  OrderEntry* e = list.entries;
  int lo = 1;
  int hi = list.count;
  for (;;) {
    int i = lo;
    int j = hi;
    if (lo < hi) {
      const int pivot = e[(lo + hi) / 2].score;
      do {
        while (e[i].score > pivot) ++i;
        while (e[j].score < pivot) --j;
        if (i <= j) std::swap(e[i++], e[j--]);
      } while (i < j);
    }
    // Follows the left part while it has more than one entry and never returns to the right part
    // it leaves behind, so the list can stay unsorted. A list of just two equal scores comes out
    // with them swapped.
    if (lo < j) {
      hi = j;
    } else if (i < hi) {
      lo = i;
    } else {
      return;
    }
  }
}

void sortOrderList(OrderList& list) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int k = 1; k < list.count; ++k) {
      // Strictly less: swapping equal scores as well would keep the loop running forever.
      if (list.entries[k].score < list.entries[k + 1].score) {
        std::swap(list.entries[k], list.entries[k + 1]);
        swapped = true;
      }
    }
  }
}

}  // namespace morvo
