/*
 * Resolves a game record into the per-ply rules, masks and bitboards the search works from.
 * fastRulesOf fills the ply table through ruleOfPly, then the masks, and derives discGainsOnly and
 * the node kinds from the finished table. shallowerRules builds its rules from such a result
 * rather than from the record, and bitPositionOf converts the board separately.
 */
#include "fast_rules.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

PlyRule ruleOfPly(const GameRecord& rec, int ply) {
  const bool early = isEarlyGame(rec.moveNumber);
  const bool endgame = rec.moveNumber > rec.gates.midgameLastMove;
  PlyRule rule{};
  rule.deepest = isDeepestPly(rec.gates, rec.moveNumber, ply);
  rule.countsDiscs = ply >= kFirstDiscCountPly && rule.deepest;
  rule.evaluates = plyUsesEvaluation(rec.gates, rec.moveNumber, ply);
  // The factors feed plainScore: with weight 10 and 3 discs turned, a move scores 4 under disc
  // gains, 10 - 4 = 6 at an early ply where gains cost, and otherwise 10.
  if (ply >= kFirstDiscGainPly || endgame) {
    rule.gainFactor = 1;
  } else {
    rule.weightFactor = 1;
    rule.gainFactor = ply <= kLastEarlyGainCostPly && early ? -1 : 0;
  }
  rule.evaluatedTurnedFactor = ply <= kLastEarlyTurnedCostPly && early ? 1 : 0;
  rule.passScore = passScoreOf(rec.moveNumber, ply);
  return rule;
}

}  // namespace

FastRules fastRulesOf(const GameRecord& rec) {
  FastRules rules{};
  rules.deepestPly = kMaxPly;
  rules.lastPly = kMaxPly;
  for (int ply = 1; ply <= kMaxPly; ++ply) {
    rules.plies[ply] = ruleOfPly(rec, ply);
    // Several plies may be deepest; the comparison keeps the first.
    if (rules.plies[ply].deepest && ply < rules.deepestPly) rules.deepestPly = ply;
  }
  for (int bit = 0; bit < 64; ++bit) rules.weight[bit] = rec.weight[squareOfBit(bit)];
  // The candidate list counts from 1, so its last entry is at candidateCount itself.
  for (int i = 1; i <= rec.candidateCount; ++i) {
    const int square = rec.candidates[i];
    rules.candidates |= squareBit(square);
    if (rec.weight[square] >= kLowestCountedWeight) rules.countedInMobility |= squareBit(square);
    if (rec.weight[square] == 0) rules.unweighted |= squareBit(square);
  }
  rules.evalMode = rec.evalMode;
  rules.mobilityCornerTerm = rec.moveNumber <= rec.gates.midgameLastMove;
  rules.early = isEarlyGame(rec.moveNumber);
  rules.discGainsOnly = true;
  // Ply 1 is left out, so its own moves may still be scored by weight or evaluation.
  for (int ply = 2; ply <= kMaxPly; ++ply) {
    const PlyRule& rule = rules.plies[ply];
    if (rule.weightFactor != 0 || rule.gainFactor != 1 || rule.evaluates || rule.passScore != 0)
      rules.discGainsOnly = false;
  }
  // Must come last, as kinds and orderings are worked out from the fields set above.
  setNodeKinds(rules);
  return rules;
}

FastRules shallowerRules(const FastRules& rules) {
  // The copy keeps ply 1 and discGainsOnly: a true flag still holds, since plies 2 on take rules
  // it already covered.
  FastRules shallower = rules;
  shallower.deepestPly = rules.deepestPly - kShallowerPlies;
  shallower.lastPly = rules.lastPly - kShallowerPlies;
  shallower.tablePlyShift = rules.tablePlyShift + kShallowerPlies;
  for (int ply = 2; ply + kShallowerPlies < std::ssize(rules.plies); ++ply)
    shallower.plies[ply] = rules.plies[ply + kShallowerPlies];
  setNodeKinds(shallower);
  return shallower;
}

BitPosition bitPositionOf(const GameRecord& rec) {
  BitPosition position{};
  for (int bit = 0; bit < 64; ++bit) {
    const int value = rec.board[squareOfBit(bit)];
    // Any other cell value enters neither mask.
    if (value == CELL_COMPUTER) position.computer |= bitAt(bit);
    if (value == CELL_HUMAN) position.human |= bitAt(bit);
  }
  return position;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
