#pragma once

#include <vector>

#include "game_record.h"
#include "ply_one_value.h"

namespace morvo {

// Chooses the computer's move: the straightforward, literal form of the
// search, which defines the behaviour that any faster form must reproduce.
//
// A fixed-depth alternating look-ahead: ply 1 is a computer move, ply 2 a
// human reply, and so on up to ply 16. Ply k is the deepest while moveNumber
// is at most the level's gate of ply k (plies 5 to 15), ply 16 always. A
// move's value is its own score minus the best value of the replies at the
// next ply; at the deepest ply the own score alone. Own scores are square
// weights, the static evaluation where the ply's gate allows it, or disc
// gains (n + 1) at the plies that count discs and in the endgame.
//
// Sentinels: every ply starts its own score and its best value at kNoScore
// (-200); a best value is replaced only by a strictly greater one, and a best
// value still at -200 counts as 0 for the ply above. So a ply whose every
// value is -200 or lower contributes 0. The computer's own moves start from
// kNoRootMove (-2000), so its first legal move is always taken, and among
// equal values the first in ply-1 order wins.
//
// Cutoffs: only the bound of the ply directly above is used. At the deepest
// ply a reply walk stops when the move above can no longer beat that bound
// (strictly); above it also when it can no more than equal it.
//
// A side without a legal move passes: its own score is the pass score (-150
// at ply 3 before move 30, else 0) and the next ply is searched from the same
// position, even below the deepest ply. Ply 16 has no pass.
//
// Preconditions: candidate list, evalMode and weights prepared as the
// computer's turn does. Result: chosenSquare (0: no legal move),
// chosenFlipCount, chosenFlips. The board is unchanged. rec.stats counts the
// scans and evaluations of this search.
void referenceBestMove(GameRecord& rec);

// referenceBestMove that also lists every legal ply-1 move's value in ply-1
// order, each ply 2 searched without the bound of the other ply-1 moves (so
// the values are exact, not cut short). The chosen move is the same.
std::vector<PlyOneValue> referencePlyOneValues(GameRecord& rec);

}  // namespace morvo
