/*
 * Turns a playing level into the move numbers that set how deep the search looks and which plies
 * take the static evaluation. levelGates hands out a copy of one constant table, and isDeepestPly
 * and plyUsesEvaluation answer from the gates the caller passes. Within each table the gates never
 * fall from ply to ply, so once a ply is deepest, those after it are too.
 */
#include "levels.h"

#include "constants.h"

namespace morvo {

namespace {

// A gate of 70 is beyond any move number: that ply stays the deepest.
constexpr LevelGates kAmateur = {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70};
constexpr LevelGates kExpert = {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70};
constexpr LevelGates kMaster = {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70};
constexpr LevelGates kGrandMaster = {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44};

// Amateur at move 30: ply 5 (gate 0) and ply 6 (gate 29) are past, ply 7 (gate 39) holds, so the
// search ends at ply 7.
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

// Plies 4 to 9 borrow the gate of the ply below them, so the evaluation starts one ply before the
// deepest: for Amateur at move 30, ply 5 (gate 29) goes without, plies 6 (39) and 7 (43) get it.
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

LevelGates levelGates(Level level) {
  switch (level) {
    case Level::Amateur: return kAmateur;
    case Level::Expert: return kExpert;
    case Level::Master: return kMaster;
    case Level::GrandMaster: return kGrandMaster;
  }
  return kAmateur;
}

std::string_view levelName(Level level) {
  switch (level) {
    case Level::Amateur: return "Amateur";
    case Level::Expert: return "Expert";
    case Level::Master: return "Master";
    case Level::GrandMaster: return "Grand Master";
  }
  return "";
}

std::string_view levelKeyword(Level level) {
  switch (level) {
    case Level::Amateur: return "amateur";
    case Level::Expert: return "expert";
    case Level::Master: return "master";
    case Level::GrandMaster: return "grandmaster";
  }
  return "";
}

// Exact, case-sensitive match against levelKeyword, so both directions share one spelling; an
// unknown word gives nullopt.
std::optional<Level> levelFromKeyword(std::string_view keyword) {
  for (Level level : kAllLevels) {
    if (levelKeyword(level) == keyword) return level;
  }
  return std::nullopt;
}

bool isDeepestPly(const LevelGates& gates, int moveNumber, int ply) {
  return ply >= kMaxPly || moveNumber <= deepestPlyGate(gates, ply);
}

bool plyUsesEvaluation(const LevelGates& gates, int moveNumber, int ply) {
  return moveNumber <= evaluationGate(gates, ply);
}

}  // namespace morvo
