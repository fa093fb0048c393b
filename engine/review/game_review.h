#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/levels.h"
#include "engine/played_game.h"
#include "engine/solver/endgame_solver.h"

namespace morvo {

// The solver's settings for a review: the search's threads, the default table.
SolverSettings reviewSolverSettings();

// A review of a played game, turn by turn: for each of the player's moves,
// the move Morvo would have played in the player's place at Grand Master
// and, in the endgame the solver reaches, the exact final score of the move
// played and of the best move. Scores are final disc differences for the
// player (CELL_HUMAN), empty squares counted to the winner.

inline constexpr Level kReviewLevel = Level::GrandMaster;

// The most empty squares at which the review solves a position exactly:
// the depth the solver answers within about a second on one thread.
// Measured 2027-01-03 on a shared machine, `morvo-bench-review --positions
// 40 --from 16 --to 21` (40 seeded positions a count, a fresh solver each):
// the longest solve 0.54 s at 18 empties, 1.04 s at 19 (90th percentile
// 0.52 s), 1.36 s at 20, 5.6 s at 21.
inline constexpr int kReviewSolverEmpties = 19;

// How many of the player's moves with a loss are marked as the biggest.
inline constexpr std::size_t kMarkedLosses = 3;

struct ReviewedTurn {
  int side = CELL_HUMAN;  // or CELL_COMPUTER
  int square = 0;         // the square played, 0 for a pass
  int empties = 0;        // the empty squares before the turn
  // The player's moves only (side CELL_HUMAN, square not 0):
  int morvoSquare = 0;                  // Morvo's move at kReviewLevel there
  std::optional<int> searchPreference;  // the level search's value of it, for the player
  std::optional<int> bestSquare;        // the solver's best move
  std::optional<int> bestScore;         // the exact score of the best move
  std::optional<int> playedScore;       // the exact score of the move played
  bool biggestLoss = false;             // among the kMarkedLosses biggest losses
  // Every turn the solver reaches: the exact score after it.
  std::optional<int> scoreAfter;

  bool isPlayerMove() const;
  // The discs the move played gave away against the best, where exact.
  std::optional<int> discsLost() const;
};

struct GameReview {
  std::vector<ReviewedTurn> turns;
};

// Reviews a game one turn at a time, so that a window can show its progress
// and stay responsive; the game itself is only read.
class GameReviewer {
 public:
  // The solver runs with `settings`: reviewSolverSettings(), unless the
  // front end has fewer threads or less memory to give.
  explicit GameReviewer(PlayedGame game, SolverSettings settings = reviewSolverSettings());
  ~GameReviewer();
  GameReviewer(const GameReviewer&) = delete;
  GameReviewer& operator=(const GameReviewer&) = delete;

  bool done() const { return review_.turns.size() == game_.moves.size(); }
  std::size_t turnsReviewed() const { return review_.turns.size(); }
  std::size_t turnCount() const { return game_.moves.size(); }
  // Reviews the next turn; the marks of the biggest losses follow it.
  void reviewNextTurn();
  const GameReview& review() const { return review_; }

 private:
  void reviewPlayerMove(ReviewedTurn& turn);

  PlayedGame game_;
  GameRecord position_{};  // the board before the next turn to review
  GameReview review_;
  std::unique_ptr<EndgameSolver> solver_;
};

// Whether the game has a move to review.
bool canReview(const PlayedGame& game);

// The whole review at once.
GameReview reviewGame(const PlayedGame& game);

}  // namespace morvo
