/*
 * Checks a game's review against answers found by other routes: exact scores against the endgame
 * solver and the plain solver, Morvo's move against the reference search, and a transcript's
 * review against the review of its game. The seeded tests play a random game, take its PlayedGame
 * and review that. Turn i of the review, move i of the game and entry i of boardsBeforeTurns all
 * speak of the same turn, and the checks depend on that shared index. The last test reviews a
 * running game and compares it with a twin given the same commands.
 */
#include "engine/review/game_review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/game.h"
#include "engine/game_text.h"
#include "engine/move_play.h"
#include "engine/position_line.h"
#include "engine/position_text.h"
#include "engine/reference_search.h"
#include "engine/review/review_chart.h"
#include "tests/support/plain_solver.h"
#include "tests/support/random_games.h"
#include "tests/support/recording_view.h"

namespace morvo::test {
namespace {

// An odd seed swaps sides before the first random move, so the seeds between them cover both
// seatings. The same seed is meant to give the same game, which lets a test call this twice or
// name a failing seed.
PlayedGame seededGame(unsigned seed) {
  RecordingView view;
  OthelloGame game(view);
  game.start();
  if (seed % 2 == 1) game.onSwapSides();
  playRandomGame(game, view, seed, [](const OthelloGame&) {});
  return game.playedGame();
}

// The board before each turn of `game`.
std::vector<GameRecord> boardsBeforeTurns(const PlayedGame& game) {
  std::vector<GameRecord> boards;
  GameRecord rec{};
  std::copy(std::begin(game.startBoard), std::end(game.startBoard), rec.board);
  for (const PlayedMove& move : game.moves) {
    // The board is stored before the move is looked at, so a pass gets an entry too. Without it
    // every later board would slip one place against the game's moves.
    boards.push_back(rec);
    if (move.square == 0) continue;
    // tryMove comes first because playMove needs both its count of turned discs and the flips held
    // in the record.
    const int turned = tryMove(rec, move.square, move.side);
    playMove(rec, move.square, move.side, rec.flips, turned);
  }
  return boards;
}

// The player's discs become the mover's whoever is to move, so the result is right only for a turn
// that belongs to the player. Bits run along the rows from the first square: cell 10 is row 2,
// column 3.
SolverBoard playerToMove(const GameRecord& rec) {
  SolverBoard board{0, 0};
  for (int cell = 0; cell < 64; ++cell) {
    const int square = squareIndex(cell / 8 + 1, cell % 8 + 1);
    if (rec.board[square] == CELL_HUMAN) board.mover |= std::uint64_t{1} << cell;
    if (rec.board[square] == CELL_COMPUTER) board.opponent |= std::uint64_t{1} << cell;
  }
  return board;
}

int valueOf(const std::vector<SolvedMove>& moves, int square) {
  const auto found = std::find_if(moves.begin(), moves.end(), [square](const SolvedMove& move) {
    return move.square == square;
  });
  // A square missing from the list fails the test here, and the 0 returned below only keeps the
  // end iterator from being read.
  EXPECT_NE(found, moves.end()) << squareName(square);
  return found == moves.end() ? 0 : found->value;
}

// Each exact figure of the review against every move's value from the
// solver, and from the plain solver where the empties are few.
void expectExactFigures(const PlayedGame& game, const GameReview& review) {
  const std::vector<GameRecord> boards = boardsBeforeTurns(game);
  EndgameSolver solver(SolverSettings{});
  for (std::size_t index = 0; index < review.turns.size(); ++index) {
    const ReviewedTurn& turn = review.turns[index];
    if (!turn.isPlayerMove()) continue;
    // An exact score must be there up to kReviewSolverEmpties empties and absent above it, so a
    // review that solves too little fails as well as one that solves too much.
    EXPECT_EQ(turn.bestScore.has_value(), turn.empties <= kReviewSolverEmpties) << index;
    if (!turn.bestScore) continue;
    const SolverBoard board = playerToMove(boards[index]);
    const std::vector<SolvedMove> moves = solver.solve(board, true).moves;
    EXPECT_EQ(*turn.bestScore, moves.front().value) << index;
    // Several moves can share the best value, so the best square is checked by its value and not
    // against the solver's first move.
    EXPECT_EQ(valueOf(moves, *turn.bestSquare), *turn.bestScore) << index;
    EXPECT_EQ(*turn.playedScore, valueOf(moves, turn.square)) << index;
    EXPECT_EQ(turn.scoreAfter, turn.playedScore) << index;
    // The plain solver confirms the solver itself, but only from 9 empties down.
    if (turn.empties > 9) continue;
    const std::vector<SolvedMove> plain = plainMoveValues(plainBoardOf(board));
    // Equal sizes, with each plain move then found among the solver's, rule out a move that only
    // one of them lists.
    EXPECT_EQ(plain.size(), moves.size()) << index;
    for (const SolvedMove& move : plain)
      EXPECT_EQ(valueOf(moves, move.square), move.value) << index;
  }
}

// The exact score after a turn is the best the player can reach from the
// position it leaves: the next player's move's best, or the end's score.
void expectScoresFollowOneAnother(const GameReview& review) {
  // Written as index + 1 < size() because size() - 1 would wrap round to a huge number for a
  // review without turns.
  for (std::size_t index = 0; index + 1 < review.turns.size(); ++index) {
    const ReviewedTurn& next = review.turns[index + 1];
    if (next.isPlayerMove() && next.bestScore) {
      EXPECT_EQ(review.turns[index].scoreAfter, next.bestScore) << index;
    }
  }
}

// The marks are on the biggest losses, at most kMarkedLosses, none without a loss.
void expectMarksOnBiggestLosses(const GameReview& review) {
  std::vector<int> losses;
  int smallestMarked = 65;
  int biggestUnmarked = 0;
  std::size_t marked = 0;
  for (const ReviewedTurn& turn : review.turns) {
    // A turn with no figure for its loss counts as 0: it must not be marked and does not join the
    // losses.
    const int lost = turn.discsLost().value_or(0);
    if (turn.biggestLoss) {
      ++marked;
      EXPECT_GT(lost, 0);
      smallestMarked = std::min(smallestMarked, lost);
    } else {
      biggestUnmarked = std::max(biggestUnmarked, lost);
    }
    if (lost > 0) losses.push_back(lost);
  }
  // With fewer losses than kMarkedLosses each of them is marked; otherwise the count stops at the
  // limit.
  EXPECT_EQ(marked, std::min(losses.size(), kMarkedLosses));
  if (marked > 0) {
    // Equal losses may fall on both sides of the limit. Were the limit two, losses of 6, 4 and 4
    // would leave one 4 unmarked beside a marked 4, hence "at least" and not "greater".
    EXPECT_GE(smallestMarked, biggestUnmarked);
  }
}

// The parameter is the seed handed to seededGame.
class SeededGameReview : public testing::TestWithParam<unsigned> {};

TEST_P(SeededGameReview, ExactFiguresAgreeWithTheSolverAndMarksFallOnTheBiggestLosses) {
  const PlayedGame game = seededGame(GetParam());
  const GameReview review = reviewGame(game);
  // Asserted before the loops, which use one index for the review's turns and the game's moves.
  ASSERT_EQ(review.turns.size(), game.moves.size());
  for (std::size_t index = 0; index < game.moves.size(); ++index) {
    EXPECT_EQ(review.turns[index].side, game.moves[index].side);
    EXPECT_EQ(review.turns[index].square, game.moves[index].square);
  }
  expectExactFigures(game, review);
  expectScoresFollowOneAnother(review);
  expectMarksOnBiggestLosses(review);
}

// Seeds 1 and 3 swap sides at the start, seed 2 does not.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededGameReview, testing::Values(1u, 2u, 3u));

// Morvo's move in the player's place is the reference search's choice on the
// board with the colours exchanged, at Grand Master.
TEST(GameReview, MorvosMoveIsTheReferenceSearchsChoiceInThePlayersPlace) {
  const PlayedGame game = seededGame(4);
  const std::vector<GameRecord> boards = boardsBeforeTurns(game);
  GameReviewer reviewer(game);
  int checked = 0;
  // Turns are reviewed one at a time so that the test can stop after eight of the player's,
  // without reviewing the rest of the game.
  while (!reviewer.done() && checked < 8) {
    reviewer.reviewNextTurn();
    const std::size_t index = reviewer.turnsReviewed() - 1;
    const ReviewedTurn& turn = reviewer.review().turns[index];
    if (!turn.isPlayerMove()) continue;
    GameRecord rec{};
    std::copy(std::begin(boards[index].board), std::end(boards[index].board), rec.board);
    // referenceBestMove is told no side, so the exchange puts the player's discs where the search
    // expects its own. The level's setup follows on the exchanged board, before the search runs.
    exchangeColours(rec);
    setUpSearchPosition(rec, Level::GrandMaster);
    referenceBestMove(rec);
    EXPECT_EQ(turn.morvoSquare, rec.chosenSquare) << index;
    EXPECT_TRUE(turn.searchPreference.has_value()) << index;
    ++checked;
  }
  // Fails if the game ran out before eight of the player's turns were compared.
  EXPECT_EQ(checked, 8);
}

TEST(GameReview, ChartHasTheExactScoresInTheSolvedPartAndThePreferenceBefore) {
  const GameReview review = reviewGame(seededGame(5));
  const std::vector<ReviewChartPoint> points = reviewChartPoints(review);
  ASSERT_FALSE(points.empty());
  std::size_t previous = 0;
  for (const ReviewChartPoint& point : points) {
    const ReviewedTurn& turn = review.turns[point.turn];
    // Points must follow the order of the turns.
    EXPECT_GE(point.turn, previous);
    previous = point.turn;
    EXPECT_EQ(point.biggestLoss, turn.biggestLoss);
    if (point.exact) {
      EXPECT_EQ(point.value, turn.scoreAfter);
    } else {
      // A preference may stand in the chart only where the turn has no exact score.
      EXPECT_FALSE(turn.scoreAfter.has_value());
      EXPECT_EQ(point.value, turn.searchPreference);
    }
  }
  // Shows that this game reaches both kinds of point, so neither branch of the loop went untested.
  EXPECT_TRUE(points.front().exact == false && points.back().exact);
}

// A transcript read back reviews as the game it was written from.
TEST(GameReview, ATranscriptReviewsAsItsGame) {
  const PlayedGame game = seededGame(6);
  const GameTextRead read = readGameText(gameText(game));
  // Stops here with the reader's error, since read.game is dereferenced next.
  ASSERT_TRUE(read.game) << read.error;
  const GameReview fromText = reviewGame(*read.game);
  const GameReview fromGame = reviewGame(game);
  ASSERT_EQ(fromText.turns.size(), fromGame.turns.size());
  for (std::size_t index = 0; index < fromGame.turns.size(); ++index) {
    EXPECT_EQ(fromText.turns[index].morvoSquare, fromGame.turns[index].morvoSquare);
    EXPECT_EQ(fromText.turns[index].playedScore, fromGame.turns[index].playedScore);
    EXPECT_EQ(fromText.turns[index].scoreAfter, fromGame.turns[index].scoreAfter);
  }
}

// A review in the middle of a game leaves the game as it was: its record,
// its turns and the computer's next replies, against a twin never reviewed.
TEST(GameReview, ReviewingChangesNothingOfTheGame) {
  for (const unsigned seed : {7u, 8u}) {
    RecordingView reviewedView;
    RecordingView twinView;
    OthelloGame reviewed(reviewedView);
    OthelloGame twin(twinView);
    for (OthelloGame* game : {&reviewed, &twin}) {
      game->start();
      game->applyLevel(Level::Expert);
    }
    std::mt19937 human(seed);
    for (int command = 0; command < 40; ++command) {
      // Reviews before commands 4, 13, 22 and 31, so each is followed by more play in which a
      // changed game could show itself.
      if (command % 9 == 4) {
        const PlayedGame before = reviewed.playedGame();
        reviewGame(before);
        EXPECT_EQ(reviewed.playedGame(), before);
        EXPECT_EQ(boardText(reviewed.record()), boardText(twin.record()));
      }
      // The command is drawn once, from the reviewed game, and run on both. Drawing one for each
      // would advance the generator twice and part the games for a reason other than the review.
      const PlayerCommand next = randomHumanCommand(reviewed, human);
      runPlayerCommand(reviewed, next);
      runPlayerCommand(twin, next);
      // An assertion, because after a first difference the commands drawn for one game need not
      // suit the other.
      ASSERT_EQ(reviewed.playedGame(), twin.playedGame()) << "seed " << seed << ", " << command;
    }
  }
}

}  // namespace
}  // namespace morvo::test
