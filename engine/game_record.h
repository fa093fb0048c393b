#pragma once

#include <cstdint>

#include "constants.h"
#include "levels.h"

namespace morvo {

// One move of a ply's move order, with the score it was ordered by.
struct OrderEntry {
  int square;
  int score;
};

// The move order of one of the first six plies of the search. When the
// ordering finds no legal move the ply walks the candidate list instead.
struct OrderList {
  OrderEntry entries[kMaxCandidates + 1];  // 1-based
  int count;
  int useCandidateOrder;
};

// How much work one search did.
struct SearchStats {
  std::int64_t scanCalls;
  std::int64_t evalCalls;
};

// The one record of game state. The rules routines pass their inputs and
// results through its fields; each routine documents which fields it reads
// and which it overwrites. A zero-initialised record is the state before
// start-up.
struct GameRecord {
  std::uint8_t humanMoved;
  std::uint8_t hintsOff;
  LevelGates gates;

  int computerPassed;
  int humanMustPass;
  int moveNumber;
  int computerDiscs;
  int humanDiscs;

  int clickRow;
  int clickCol;

  int board[kMailboxSize];
  int weight[kMailboxSize];

  // Flip scanner: probe in; flipNext, flips and blockedDirs out.
  int probe;
  int flipNext;
  int flips[kMaxFlips + 1];  // 1-based
  int blockedDirs;

  int evalMode;
  int evalScore;

  int candidates[kMaxCandidates + 1];  // 1-based
  int candidateCount;

  int hint[81];  // index hintIndex(row, col)

  // Search, one slot per ply (index 0 unused).
  int plyIndex[kMaxPly + 1];
  int plyScore[kMaxPly + 1];
  int plyBest[kMaxPly + 1];
  int plySquare[kMaxPly + 1];
  int plyFlipCount[kMaxPly + 1];
  int plyFlips[kMaxPly + 1][kMaxFlips + 1];
  OrderList orderLists[kOrderedPlies + 1];
  int rootBest;

  int chosenSquare;
  int chosenFlipCount;
  int chosenFlips[kMaxFlips + 1];

  SearchStats stats;
};

}  // namespace morvo
