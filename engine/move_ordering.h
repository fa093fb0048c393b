#pragma once

#include "game_record.h"

namespace morvo {

// Shallow move ordering of the first six plies of the search. Each ordering
// plays every legal move of the candidate list on the board and takes it
// back, appending (square, score) in candidate order; the board is unchanged
// when it returns. Occupied squares are skipped before any scan.

// Scores each move against the opponent's best immediate reply:
// own - best reply, where own = weight - evaluation of the opponent (minus the
// turned discs before move 20) and a reply is scored the same way for the
// opponent. A reply walk stops as soon as own - reply falls below the best
// (own - best reply) recorded so far; such a move keeps the score of the
// replies examined. A best reply still at kNoScore counts as 0.
void orderByTwoPly(GameRecord& rec, int mover, OrderList& list);

// Scores each move alone: weight - evaluation of the opponent + evaluation of
// the mover, minus the turned discs before move 20.
void orderByOnePly(GameRecord& rec, int mover, OrderList& list);

// One narrowing pass of a quicksort partition, run on the ply-6 list before
// sortOrderList. It does not sort; its lasting effect is the relative order
// of entries with equal scores.
void partitionOrderList(OrderList& list);

// Stable bubble sort, highest score first.
void sortOrderList(OrderList& list);

}  // namespace morvo
