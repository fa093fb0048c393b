/*
 * Looks up the rows of kLevels and answers, from a level's gates, how a search behaves at a given
 * move number. isDeepestPly and plyUsesEvaluation each pick one gate by ply and compare the move
 * number with it. The row lookups use the level's value as an index, which the static_assert keeps
 * in step with the table.
 */
#include "levels.h"

#include "constants.h"

namespace morvo {

namespace {

// levelDescriptor finds a level's row by its value.
constexpr bool rowsFollowTheLevels() {
  for (std::size_t i = 0; i < std::size(kLevels); ++i) {
    if (static_cast<std::size_t>(kLevels[i].level) != i) return false;
  }
  return true;
}
static_assert(rowsFollowTheLevels());

int deepestPlyGate(const LevelGates& gates, int ply) {
  switch (ply) {
    case 5: return gates.ply5LastMove;
    case 6: return gates.ply6LastMove;
    case 7: return gates.ply7LastMove;
    case 8: return gates.ply8LastMove;
    case 9: return gates.ply9LastMove;
    case 10: return gates.ply10LastMove;
    case 11: return gates.ply11LastMove;
    case 12: return gates.ply12LastMove;
    case 13: return gates.midgameLastMove;
    case 14: return gates.ply14LastMove;
    case 15: return gates.ply15LastMove;
    default: return -1;  // no gate: moveNumber is never below it
  }
}

// For plies 4 to 9 this is the deepest-ply gate of the next ply, so evaluation begins one ply
// above the deepest. Expert at move 30: ply 7 is the deepest (30 <= 32), ply 6 shares that gate
// and is evaluated, and ply 5 is not (30 > 1).
int evaluationGate(const LevelGates& gates, int ply) {
  switch (ply) {
    case 4: return gates.ply5LastMove;
    case 5: return gates.ply6LastMove;
    case 6: return gates.ply7LastMove;
    case 7: return gates.ply8LastMove;
    case 8: return gates.ply9LastMove;
    case 9: return gates.ply10LastMove;
    case 10:
    case 11: return gates.midgameLastMove;
    default: return -1;  // no gate: moveNumber is never below it
  }
}

}  // namespace

const LevelDescriptor& levelDescriptor(Level level) {
  return kLevels[static_cast<std::size_t>(level)];
}

LevelGates levelGates(Level level) { return levelDescriptor(level).gates; }

std::string_view levelName(Level level) { return levelDescriptor(level).name; }

std::string_view levelKeyword(Level level) { return levelDescriptor(level).keyword; }

std::optional<Level> levelFromKeyword(std::string_view keyword) {
  for (const LevelDescriptor& descriptor : kLevels) {
    if (descriptor.keyword == keyword) return descriptor.level;
  }
  return std::nullopt;
}

std::string levelKeywordList(std::string_view joint, std::string_view lastJoint) {
  std::string list;
  for (std::size_t i = 0; i < std::size(kLevels); ++i) {
    // The joint goes before each keyword but the first, which gives "amateur, expert, master or
    // grandmaster" with ", " and " or ".
    if (i > 0) list += i + 1 == std::size(kLevels) ? lastJoint : joint;
    list += kLevels[i].keyword;
  }
  return list;
}

bool isDeepestPly(const LevelGates& gates, int moveNumber, int ply) {
  // The last ply has no gate in deepestPlyGate, so the limit is tested here first.
  return ply >= kMaxPly || moveNumber <= deepestPlyGate(gates, ply);
}

bool plyUsesEvaluation(const LevelGates& gates, int moveNumber, int ply) {
  return moveNumber <= evaluationGate(gates, ply);
}

}  // namespace morvo
