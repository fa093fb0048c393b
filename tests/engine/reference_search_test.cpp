/*
 * Compares the engine's search with a plain one that examines every move, and checks what a search
 * leaves in the record. Both start from equal records, so any difference in the chosen square
 * comes from the searching itself. The plain search plays each move on the record, scores it,
 * subtracts the best answer of the next ply and takes the move back. As it has no cutoffs, it is
 * run only on positions where the tree stays small. Further tests cover the restored board, the
 * list of turned discs, the forced pass and the counters.
 */
#include "engine/reference_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_fixtures.h"
#include "engine/evaluation.h"
#include "engine/flip_scanner.h"
#include "engine/move_ordering.h"
#include "engine/move_play.h"
#include "engine/position_text.h"
#include "seeded_games.h"

namespace morvo {
namespace {

// An independent reading of the search: plain minimax over the same own
// scores, every move of every ply examined, no cutoffs and no move order
// below ply 1. The cutoffs of the real search must never change its result.
class PlainMinimax {
 public:
  explicit PlainMinimax(GameRecord& rec) : rec_(rec) {}

  // First ply-1 move, in ply-1 order, with the highest value; 0 if none.
  int bestMove() {
    OrderList list{};
    orderByTwoPly(rec_, CELL_COMPUTER, list);
    sortOrderList(list);
    std::vector<int> order;
    for (int k = 1; k <= list.count; ++k) order.push_back(list.entries[k].square);
    // When the ordering lists nothing, all candidates are tried instead. Illegal ones give
    // kNoMove, so 0 still comes back if there is no move.
    if (order.empty()) order.assign(rec_.candidates + 1, rec_.candidates + 1 + rec_.candidateCount);
    int best = kNoRootMove;
    int chosen = 0;
    for (int square : order) {
      const int value = moveValue(1, square);
      // The strict comparison keeps the earlier of two equal moves, so the ply-1 order settles
      // ties and has to match that of the real search.
      if (value != kNoMove && value > best) {
        best = value;
        chosen = square;
      }
    }
    return chosen;
  }

 private:
  // Lies far below any score, so an illegal move cannot be mistaken for a bad one.
  static constexpr int kNoMove = -1000000;

  bool early() const { return rec_.moveNumber < 20; }
  bool endgame() const { return rec_.moveNumber > rec_.gates.midgameLastMove; }
  static int moverOf(int ply) { return ply % 2 == 1 ? CELL_COMPUTER : CELL_HUMAN; }

  // Must run after the move is played, because the evaluation reads the board. Evaluated plies
  // take the square's weight less the opponent's evaluation; the others take the weight, or the
  // discs gained in the endgame and from ply 10 on. The early deduction differs: with one disc
  // turned, an evaluated ply loses 1 but plies 1 to 4 lose 2, as the placed disc counts too.
  int ownScore(int ply, int square, int n) {
    const int gain = n + 1;
    if (plyUsesEvaluation(rec_.gates, rec_.moveNumber, ply)) {
      evaluatePosition(rec_, opponentOf(moverOf(ply)));
      const int score = rec_.weight[square] - rec_.evalScore;
      return ply <= 9 && early() ? score - n : score;
    }
    if (ply >= 10) return gain;
    const int base = endgame() ? gain : rec_.weight[square];
    return ply <= 4 && early() ? base - gain : base;
  }

  // Value of `square` at `ply`, or kNoMove when it is not a legal move.
  int moveValue(int ply, int square) {
    const int mover = moverOf(ply);
    const int n = tryMove(rec_, square, mover);
    if (n == 0) return kNoMove;
    // The plies below scan again and overwrite rec_.flips, so the list for taking the move back is
    // copied first.
    int flips[kMaxFlips + 1];
    std::copy(rec_.flips + 1, rec_.flips + 1 + n, flips + 1);
    playMove(rec_, square, mover, flips, n);
    int value = ownScore(ply, square, n);
    // The opponent's gain is this side's loss: an own score of 5 with a best reply of 3 is worth
    // 2.
    if (!isDeepestPly(rec_.gates, rec_.moveNumber, ply)) value -= plyResult(ply + 1);
    takeBackMove(rec_, square, mover, flips, n);
    return value;
  }

  // The best value of `ply`, with a best of -200 or lower counted as 0.
  int plyResult(int ply) {
    int best = kNoScore;
    bool moved = false;
    for (int i = 1; i <= rec_.candidateCount; ++i) {
      const int value = moveValue(ply, rec_.candidates[i]);
      if (value == kNoMove) continue;
      moved = true;
      best = std::max(best, value);
    }
    // A pass goes one ply down with the other side to move. It is limited by kMaxPly and not by
    // the deepest ply, which also ends the recursion when neither side can move.
    if (!moved && ply < kMaxPly) {
      const int pass = ply == 3 && rec_.moveNumber < 30 ? kPly3PassScore : 0;
      best = std::max(best, pass - plyResult(ply + 1));
    }
    // As best starts at kNoScore and only rises, a move scoring that or less leaves it unchanged
    // and counts as 0, like having no move at the last ply.
    return best == kNoScore ? 0 : best;
  }

  GameRecord& rec_;
};

std::vector<std::string> cheapPositions() {
  std::vector<std::string> cheap;
  for (const std::string& board : test::computerPositions(Level::Amateur, 7, 8)) {
    const GameRecord rec = test::recordWithBoard(board);
    // Moves 0 and 1 are searched only five or six plies deep, and from move 52 on few empty
    // squares are left, so a search without cutoffs stays affordable.
    if (rec.moveNumber <= 1 || rec.moveNumber >= 52) cheap.push_back(board);
  }
  return cheap;
}

// Scans the chosen square again on a new record, so nothing the search left behind can influence
// the check. The counts are compared first because std::equal takes its length from the new list
// alone.
void expectLegalChoice(const GameRecord& searched, const std::string& board) {
  GameRecord rec = test::recordWithBoard(board);
  rec.probe = searched.chosenSquare;
  scanMove(rec, CELL_COMPUTER);
  ASSERT_EQ(searched.chosenFlipCount, rec.flipNext - 1) << board;
  EXPECT_TRUE(std::equal(rec.flips + 1, rec.flips + rec.flipNext, searched.chosenFlips + 1));
}

TEST(ReferenceBestMove, AgreesWithPlainMinimaxAtEveryLevel) {
  const std::vector<std::string> positions = cheapPositions();
  // Guards against a filter that leaves almost nothing and lets the loops pass unnoticed.
  ASSERT_GT(positions.size(), 20u);
  for (Level level : kAllLevels) {
    for (const std::string& board : positions) {
      GameRecord rec = test::searchRecord(board, level);
      // Copied before the search, which writes its results into rec.
      GameRecord plain = rec;
      referenceBestMove(rec);
      EXPECT_EQ(rec.chosenSquare, PlainMinimax(plain).bestMove())
          << levelName(level) << " " << board;
    }
  }
}

TEST(ReferenceBestMove, AgreesWithPlainMinimaxInTheAmateurOpening) {
  int compared = 0;
  for (const std::string& board : test::computerPositions(Level::Amateur, 11, 4)) {
    GameRecord rec = test::searchRecord(board, Level::Amateur);
    if (rec.moveNumber > 6) continue;
    GameRecord plain = rec;
    referenceBestMove(rec);
    EXPECT_EQ(rec.chosenSquare, PlainMinimax(plain).bestMove()) << board;
    ++compared;
  }
  // Later positions are skipped above, so this makes sure that enough were really compared.
  EXPECT_GT(compared, 8);
}

TEST(ReferenceBestMove, LeavesTheBoardAsItFoundItAndPlaysALegalMove) {
  for (Level level : kAllLevels) {
    for (const std::string& board : cheapPositions()) {
      GameRecord rec = test::searchRecord(board, level);
      const GameRecord before = rec;
      referenceBestMove(rec);
      EXPECT_TRUE(std::equal(std::begin(rec.board), std::end(rec.board), std::begin(before.board)))
          << board;
      // A chosen square of 0 means a pass, for which there is no list of discs to check.
      if (rec.chosenSquare != 0) expectLegalChoice(rec, board);
    }
  }
}

TEST(ReferenceBestMove, ReportsNoMoveWhenTheComputerMustPass) {
  // The computer's one disc, h8, closes no run from h7 or g8, the only empty squares.
  GameRecord rec = test::searchRecord(
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXX-"
      "XXXXXX-O",
      Level::GrandMaster);
  referenceBestMove(rec);
  EXPECT_EQ(rec.chosenSquare, 0);
}

TEST(ReferenceBestMove, CountsItsScansAndEvaluations) {
  GameRecord rec = test::searchRecord(test::kStartBoard, Level::Amateur);
  referenceBestMove(rec);
  EXPECT_GT(rec.stats.scanCalls, 0);
  EXPECT_GT(rec.stats.evalCalls, 0);
  const SearchStats first = rec.stats;
  referenceBestMove(rec);
  // The same record is searched twice, so equal counts also depend on the first search having put
  // the board back.
  EXPECT_EQ(rec.stats.scanCalls, first.scanCalls) << "counts start afresh with each search";
  EXPECT_EQ(rec.stats.evalCalls, first.evalCalls);
}

}  // namespace
}  // namespace morvo
