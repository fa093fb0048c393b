/*
 * Scores each legal ply-1 move as its own score less the best reply's, then sorts them. Both
 * sides' moves go through candidateFlips and scoreOfMove, so replies are weighed by the same
 * formula and their work lands in the same counters. The highest score so far is handed to each
 * reply walk, which makes the list order of the candidates part of the result.
 */
#include "root_order.h"

#include <algorithm>

#include "flips.h"
#include "static_evaluation.h"

namespace morvo::inline MORVO_SEARCH_BUILD {

namespace {

// weight - evaluation of the side to reply, minus the turned discs early.
int scoreOfMove(const FastRules& rules, const Sides& after, int bit, Bitboard flips,
                SearchCounters& counters) {
  ++counters.evaluations;
  // `after.mover` has just moved, so the side to reply is `after.opponent` and goes first.
  const int evaluation = evaluateBits(rules, after.opponent, after.mover);
  return rules.weight[bit] - evaluation - (rules.early ? bitCount(flips) : 0);
}

// The discs `side` turns on candidate `i`, or 0 when the square is taken or
// the move is illegal; each square tried counts as one flip computation.
Bitboard candidateFlips(const GameRecord& rec, int i, const Sides& side, SearchCounters& counters) {
  const int bit = bitOfSquare(rec.candidates[i]);
  if ((side.mover | side.opponent) & bitAt(bit)) return 0;
  ++counters.flipComputations;
  return flipsOf(bit, side.mover, side.opponent);
}

int bestReplyScore(const GameRecord& rec, const FastRules& rules, const Sides& position, int own,
                   int bound, SearchCounters& counters) {
  // `position` still names the side that just moved as mover; the swap lets the replies be
  // generated as moves of their own.
  const Sides replying{position.opponent, position.mover};
  int best = kNoScore;
  for (int j = 1; j <= rec.candidateCount; ++j) {
    const Bitboard flips = candidateFlips(rec, j, replying, counters);
    if (flips == 0) continue;
    const int bit = bitOfSquare(rec.candidates[j]);
    const int reply = scoreOfMove(rules, afterMove(replying.mover, replying.opponent, bit, flips),
                                  bit, flips, counters);
    best = std::max(best, reply);
    // With own 10 and bound 4, a reply of 7 leaves 3 and ends the walk, while a reply of 6 leaves
    // 4 and it goes on. A move cut short gets a score below the bound, though a full walk might
    // have put it lower still.
    if (own - reply < bound) break;
  }
  // Without a legal reply nothing is subtracted, and the move keeps its own score.
  return best == kNoScore ? 0 : best;
}

}  // namespace

std::vector<RootMove> orderRootMoves(const GameRecord& rec, const FastRules& rules,
                                     const BitPosition& position, SearchCounters& counters) {
  const Sides computer{position.computer, position.human};
  std::vector<RootMove> moves;
  int bound = kNoScore;
  for (int i = 1; i <= rec.candidateCount; ++i) {
    const Bitboard flips = candidateFlips(rec, i, computer, counters);
    if (flips == 0) continue;
    const int bit = bitOfSquare(rec.candidates[i]);
    const Sides after = afterMove(computer.mover, computer.opponent, bit, flips);
    const int own = scoreOfMove(rules, after, bit, flips, counters);
    const int score = own - bestReplyScore(rec, rules, after, own, bound, counters);
    bound = std::max(bound, score);
    moves.push_back({bit, flips, score});
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
  return moves;
}

}  // namespace morvo::inline MORVO_SEARCH_BUILD
