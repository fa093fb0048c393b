/*
 * Replays a recorded game on position_ and judges one turn per call of reviewNextTurn. For a
 * player's move it first searches, and near the end solves, the board before the move; then it
 * plays the move and solves the board after it, so a loss is the difference of two exact scores.
 * The number of turns in review_ is also the index of the next move, so position_ and review_ must
 * advance together.
 */
#include "game_review.h"

#include <algorithm>
#include <iterator>

#include "engine/computer_search.h"
#include "engine/constants.h"
#include "engine/move_play.h"
#include "engine/player_hint.h"
#include "engine/position_line.h"
#include "engine/solver/endgame_solver.h"
#include "engine/solver_board.h"

namespace morvo {

namespace {

int emptiesOf(const GameRecord& rec) {
  int empties = 0;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) empties += rec.board[squareIndex(row, col)] == CELL_EMPTY;
  }
  return empties;
}

// Turns a score for `side` into one for the player: 6 for the computer becomes -6.
int forPlayer(int side, int value) { return side == CELL_HUMAN ? value : -value; }

// Morvo's move in the player's place: the computer's own search on the board
// with the colours exchanged, as `best` answers for the dark side.
void addMorvoChoice(const GameRecord& position, ReviewedTurn& turn) {
  std::vector<PlyOneValue> values;
  turn.morvoSquare = searchedHintSquare(position, kReviewLevel, &values);
  const auto chosen = std::find_if(values.begin(), values.end(), [&](const PlyOneValue& value) {
    return value.square == turn.morvoSquare;
  });
  // When no listed move has the chosen square, the preference stays empty.
  if (chosen != values.end()) turn.searchPreference = chosen->value;
}

// Marks the player's moves that lost the most discs, the earlier first
// among equal losses.
void markBiggestLosses(GameReview& review) {
  std::vector<ReviewedTurn*> losing;
  for (ReviewedTurn& turn : review.turns) {
    // Marks are rebuilt from scratch because a later, bigger loss can push an earlier one out:
    // after losses of 2, 4 and 2, a loss of 6 unmarks the second 2.
    turn.biggestLoss = false;
    if (turn.discsLost().value_or(0) > 0) losing.push_back(&turn);
  }
  std::stable_sort(losing.begin(), losing.end(), [](const ReviewedTurn* a, const ReviewedTurn* b) {
    // Only turns with a known loss above 0 are in the list, so both values are present.
    return *a->discsLost() > *b->discsLost();
  });
  if (losing.size() > kMarkedLosses) losing.resize(kMarkedLosses);
  for (ReviewedTurn* turn : losing) turn->biggestLoss = true;
}

}  // namespace

SolverSettings reviewSolverSettings() {
  SolverSettings settings;
  settings.threads = searchThreads();
  return settings;
}

bool ReviewedTurn::isPlayerMove() const { return side == CELL_HUMAN && square != 0; }

std::optional<int> ReviewedTurn::discsLost() const {
  if (!bestScore || !playedScore) return std::nullopt;
  return *bestScore - *playedScore;
}

GameReviewer::GameReviewer(PlayedGame game, SolverSettings settings)
    : game_(std::move(game)), solver_(std::make_unique<EndgameSolver>(std::move(settings))) {
  std::copy(std::begin(game_.startBoard), std::end(game_.startBoard), position_.board);
}

GameReviewer::~GameReviewer() = default;

void GameReviewer::reviewPlayerMove(ReviewedTurn& turn) {
  addMorvoChoice(position_, turn);
  // Beyond the solver's reach bestScore stays empty, and with it playedScore and the discs lost.
  if (turn.empties > kReviewSolverEmpties) return;
  const SolveResult best = solver_->solve(solverBoardOf(position_, CELL_HUMAN), false);
  turn.bestSquare = best.moves.front().square;
  turn.bestScore = best.value;
}

void GameReviewer::reviewNextTurn() {
  if (done()) return;
  const PlayedMove& move = game_.moves[review_.turns.size()];
  ReviewedTurn turn;
  turn.side = move.side;
  turn.square = move.square;
  turn.empties = emptiesOf(position_);
  if (turn.isPlayerMove()) reviewPlayerMove(turn);
  // A pass leaves the board as it is. For a move, tryMove must come first: it fills
  // position_.flips, which playMove then turns.
  if (move.square != 0) {
    const int turned = tryMove(position_, move.square, move.side);
    playMove(position_, move.square, move.side, position_.flips, turned);
  }
  // Counted again after the move: from 20 empties a move leaves 19, so scoreAfter is known
  // although bestScore is not, and playedScore stays empty.
  if (emptiesOf(position_) <= kReviewSolverEmpties) {
    const int next = opponentOf(move.side);
    turn.scoreAfter = forPlayer(next, solver_->solve(solverBoardOf(position_, next), false).value);
    if (turn.bestScore) turn.playedScore = turn.scoreAfter;
  }
  // Appending moves the review on to the next move, and must precede the marking so that this turn
  // is ranked too.
  review_.turns.push_back(turn);
  markBiggestLosses(review_);
}

bool canReview(const PlayedGame& game) {
  return std::any_of(game.moves.begin(), game.moves.end(),
                     [](const PlayedMove& move) { return move.square != 0; });
}

GameReview reviewGame(const PlayedGame& game) {
  GameReviewer reviewer(game);
  while (!reviewer.done()) reviewer.reviewNextTurn();
  return reviewer.review();
}

}  // namespace morvo
