#pragma once

#include "game_record.h"

namespace morvo {

// Static evaluation of the position for `side`, result in rec.evalScore;
// larger is better for that side. Only the empty squares of the candidate
// list are examined.
//
// Mode 2 (rec.evalMode 2, before move 40): every empty candidate counts each
// neighbouring opponent disc once; then 30 is subtracted for each opponent
// disc on a C-square beside an occupied corner.
// Mode 3 (from move 40): every empty candidate on which `side` has a legal
// move, and whose weight is -2 or more, counts 1; then, while moveNumber has
// not passed midgameLastMove, 8 is subtracted per opponent C-square disc
// beside an occupied corner.
//
// Reads board, weight, candidates, evalMode, moveNumber and the level's
// midgameLastMove. Changes nothing but evalScore and rec.probe.
void evaluatePosition(GameRecord& rec, int side);

// From move 40 on, stores the late-game weights: corners 10, every other
// edge square and the X-squares 0. Before move 40 it does nothing.
void applyLateGameWeights(GameRecord& rec);

}  // namespace morvo
