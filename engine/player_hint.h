#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/solver/endgame_solver.h"
#include "game_record.h"
#include "levels.h"
#include "ply_one_value.h"

namespace morvo {

// The largest number of empty squares at which a hint is the solver's exact
// best move with its final score, rather than the level's search: the
// largest at which the slowest of 400 seeded positions still solves within
// 100 ms on one thread in WebAssembly under node. Measured 2027-01-03 with
// `node build/wasm/web-build/morvo-bench-hint-node.js --from 10 --to 19
// --positions 400` (median / slowest ms): 14 empties 2.3 / 11.4,
// 15 empties 5.0 / 50.4, 16 empties 13.7 / 114.1, 17 empties 30.5 / 238.5.
inline constexpr int kMostExactHintEmpties = 15;
// The solver's table for a hint: room enough at those empties, and within the
// page's memory beside the search's own.
inline constexpr std::size_t kHintSolverTableMegabytes = 8;

// The move suggested to the human in the position of `rec`, the human to move.
struct PlayerHint {
  int square = 0;  // 0 for a pass
  // With perfect play from here, the human's final disc margin (the empties
  // of a finished game counted to its winner); only where the solver answers.
  std::optional<int> finalMargin;

  friend bool operator==(const PlayerHint&, const PlayerHint&) = default;
};

// The move the computer would play in the human's place at `level`, chosen
// by the same search as its own moves from the board with the colours
// exchanged; from kMostExactHintEmpties empties on, the solver's best move.
// `rec` is not changed.
PlayerHint playerHint(const GameRecord& rec, Level level);

// The solver's best move for the side to move of `board` with its final
// margin, solved as a hint is (one thread, the hint's table); 0 for a
// pass, as for a finished game, whose margin is its result.
PlayerHint solvedHint(SolverBoard board);

// The level's search alone, as `morvo-cli best LEVEL` answers for the dark
// side; with `values`, each ply-one move's value as the search found it.
int searchedHintSquare(const GameRecord& rec, Level level,
                       std::vector<PlyOneValue>* values = nullptr);

}  // namespace morvo
