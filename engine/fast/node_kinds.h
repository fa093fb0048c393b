#pragma once

#include <cstdint>

#include "search_build.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

// What kind of node a ply's nodes are: it follows from the level and the
// stage of the game alone, so it is worked out once per ply, and
// Searcher::bestValue dispatches on it. README.md names the function that
// searches each kind.
enum class NodeKind : std::uint8_t {
  General,                // the table, ordered moves, null windows after the first
  AboveAdjacencyDeepest,  // above the deepest ply, both scored by adjacency
  AboveMobilityDeepest,   // above the deepest ply scored by mobility: moves as they come
  AdjacencyDeepest,       // deepest, scored by adjacency: moves by their score bounds
  MobilityDeepest,        // deepest, scored by mobility
  Deepest,                // deepest, scored without the evaluation
  DiscCount,              // deepest from kFirstDiscCountPly on: the largest disc gain
};

// How a node of a ply orders its moves (Searcher::orderedMoves).
enum class MoveOrdering : std::uint8_t {
  ByBound,           // by score bound under adjacency, above the deepest ply: none played
  ByEvaluatedScore,  // by own score, at the plies scored with the evaluation
  ByPlainScore,      // by own score, near the deepest ply
  ByEvaluation,      // own score less the evaluation after the move (and under adjacency the
                     // replies it leaves); by own score alone with few empty candidates left
};

struct FastRules;

// Works out every ply's kind and ordering from the rest of `rules`; called
// again whenever the ply rules change.
void setNodeKinds(FastRules& rules);

}  // namespace morvo::inline MORVO_SEARCH_BUILD
