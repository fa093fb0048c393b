// The kind of node of every ply, and how it orders its moves, at each level
// and stage of the game: the table the fast search dispatches on.

#include "node_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/computer_turn.h"
#include "fast_rules.h"

namespace morvo {
namespace {

char kindLetter(NodeKind kind) {
  switch (kind) {
    case NodeKind::General: return 'G';
    case NodeKind::AboveAdjacencyDeepest: return 'a';
    case NodeKind::AboveMobilityDeepest: return 'm';
    case NodeKind::AdjacencyDeepest: return 'A';
    case NodeKind::MobilityDeepest: return 'M';
    case NodeKind::Deepest: return 'D';
    case NodeKind::DiscCount: return 'C';
  }
  return '?';
}

char orderingLetter(MoveOrdering ordering) {
  switch (ordering) {
    case MoveOrdering::ByBound: return 'b';
    case MoveOrdering::ByEvaluatedScore: return 's';
    case MoveOrdering::ByPlainScore: return 'p';
    case MoveOrdering::ByEvaluation: return 'e';
  }
  return '?';
}

// One letter per ply from 2 to 16. Kinds: G general, a above a deepest ply
// scored by adjacency, m above a deepest ply scored by mobility, A and M
// deepest under adjacency and mobility, D deepest without the evaluation,
// C disc count. Orderings: b by score bound, s by evaluated own score, p by
// plain own score, e by own score and evaluation.
struct PlyKinds {
  Level level;
  int moveNumber;
  std::string_view kinds;
  std::string_view orderings;
};

constexpr PlyKinds kPlyKinds[] = {
    {Level::Amateur, 0, "GGaAAAAAAACCCCC", "eebbbbbbbbppppp"},
    {Level::Amateur, 1, "GGGaAAAAAACCCCC", "eeebbbbbbbppppp"},
    {Level::Amateur, 10, "GGGaAAAAAACCCCC", "eeebbbbbbbppppp"},
    {Level::Amateur, 36, "GGGGaAAAAACCCCC", "eeeebbbbbbppppp"},
    {Level::Amateur, 40, "GGGGGmMMMMCCCCC", "eeeeesssssppppp"},
    {Level::Amateur, 44, "GGGGGGmMMMCCCCC", "eeeeeessssppppp"},
    {Level::Amateur, 50, "GGGGGGGGGGGGCCC", "eeeeeeeeeeepppp"},
    {Level::Expert, 0, "GGaAAAAAAACCCCC", "eebbbbbbbbppppp"},
    {Level::Expert, 1, "GGGaAAAAAACCCCC", "eeebbbbbbbppppp"},
    {Level::Expert, 10, "GGGGaAAAAACCCCC", "eeeebbbbbbppppp"},
    {Level::Expert, 36, "GGGGGaAAAACCCCC", "eeeeebbbbbppppp"},
    {Level::Expert, 40, "GGGGGGmMMMCCCCC", "eeeeeessssppppp"},
    {Level::Expert, 44, "GGGGGGmMMMCCCCC", "eeeeeessssppppp"},
    {Level::Expert, 50, "GGGGGGGGGGGGGCC", "eeeeeeeeeeeeppp"},
    {Level::Master, 0, "GGaAAAAAAACCCCC", "eebbbbbbbbppppp"},
    {Level::Master, 1, "GGGaAAAAAACCCCC", "eeebbbbbbbppppp"},
    {Level::Master, 10, "GGGGGaAAAACCCCC", "eeeeebbbbbppppp"},
    {Level::Master, 36, "GGGGGGaAAACCCCC", "eeeeeebbbbppppp"},
    {Level::Master, 40, "GGGGGGmMMMCCCCC", "eeeeeessssppppp"},
    {Level::Master, 44, "GGGGGGGmMMCCCCC", "eeeeeeesssppppp"},
    {Level::Master, 50, "GGGGGGGGGGGGGCC", "eeeeeeeeeeeeppp"},
    {Level::GrandMaster, 0, "GGaAAAAAAACCCCC", "eebbbbbbbbppppp"},
    {Level::GrandMaster, 1, "GGGaAAAAAACCCCC", "eeebbbbbbbppppp"},
    {Level::GrandMaster, 10, "GGGGGGaAAACCCCC", "eeeeeebbbbppppp"},
    {Level::GrandMaster, 36, "GGGGGGGaAACCCCC", "eeeeeeebbbppppp"},
    {Level::GrandMaster, 40, "GGGGGGGmMMCCCCC", "eeeeeeesssppppp"},
    {Level::GrandMaster, 44, "GGGGGGGmMMCCCCC", "eeeeeeesssppppp"},
    {Level::GrandMaster, 50, "GGGGGGGGGGGGGGC", "eeeeeeeeeeeeepp"},
};

TEST(NodeKinds, FollowFromTheLevelAndTheStageOfTheGame) {
  for (const PlyKinds& row : kPlyKinds) {
    GameRecord rec{};
    rec.gates = levelGates(row.level);
    rec.moveNumber = row.moveNumber;
    selectEvalMode(rec);
    const FastRules rules = fastRulesOf(rec);
    std::string kinds;
    std::string orderings;
    for (int ply = 2; ply <= kMaxPly; ++ply) {
      kinds += kindLetter(rules.plies[ply].kind);
      orderings += orderingLetter(rules.plies[ply].ordering);
    }
    EXPECT_EQ(kinds, row.kinds) << levelKeyword(row.level) << " move " << row.moveNumber;
    EXPECT_EQ(orderings, row.orderings) << levelKeyword(row.level) << " move " << row.moveNumber;
  }
}

}  // namespace
}  // namespace morvo
