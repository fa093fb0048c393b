/*
 * Gives each ply from 1 to kMaxPly its kind and its move ordering, read from the ply's own rule,
 * the next ply's rule and the evaluation mode. Those must be filled in first, up to the entry at
 * kMaxPly + 1.
 */
#include "node_kinds.h"

#include "fast_rules.h"
#include "search_tuning.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

NodeKind nodeKindOf(const FastRules& rules, int ply) {
  const PlyRule& rule = rules.plies[ply];
  const PlyRule& next = rules.plies[ply + 1];
  const bool adjacency = rules.evalMode == kEvalModeAdjacency;
  const bool mobility = rules.evalMode == kEvalModeMobility;
  // The order of the tests matters: a deepest ply scored by adjacency or mobility is taken here
  // even if it also counts discs.
  if (rule.deepest && rule.evaluates && adjacency) return NodeKind::AdjacencyDeepest;
  if (rule.deepest && rule.evaluates && mobility) return NodeKind::MobilityDeepest;
  if (rule.countsDiscs) return NodeKind::DiscCount;
  if (rule.deepest) return NodeKind::Deepest;
  if (next.deepest && next.evaluates && adjacency && rule.evaluates)
    return NodeKind::AboveAdjacencyDeepest;
  if (next.deepest && next.evaluates && mobility) return NodeKind::AboveMobilityDeepest;
  return NodeKind::General;
}

MoveOrdering orderingOf(const FastRules& rules, int ply) {
  const PlyRule& rule = rules.plies[ply];
  if (rule.evaluates && rules.evalMode == kEvalModeAdjacency && rules.plies[ply + 1].deepest)
    return MoveOrdering::ByBound;
  if (rule.evaluates) return MoveOrdering::ByEvaluatedScore;
  // With deepestPly 6 and kCheaplyOrderedPlies 1, ply 5 orders by plain score and ply 4 by
  // evaluation.
  if (ply + kCheaplyOrderedPlies >= rules.deepestPly) return MoveOrdering::ByPlainScore;
  return MoveOrdering::ByEvaluation;
}

}  // namespace

void setNodeKinds(FastRules& rules) {
  for (int ply = 1; ply <= kMaxPly; ++ply) {
    rules.plies[ply].kind = nodeKindOf(rules, ply);
    rules.plies[ply].ordering = orderingOf(rules, ply);
  }
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
