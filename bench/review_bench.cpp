// The review of a game as a user meets it, in two tables.
//
// The solver's depth: for each number of empties, positions of seeded games
// solved on one thread, each by a fresh solver (its table allocated at the
// first solve, as in a fresh process), with the median, 90th percentile and
// longest time. The review solves exactly from the deepest number of empties
// whose longest time stays about a second.
//
// Whole reviews: seeded games reviewed with the default settings, with the
// time of the whole review, of its longest turn and of the first turn the
// solver reaches.
//
//   morvo-bench-review [--positions N] [--games N] [--from E] [--to E]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/review/game_review.h"
#include "engine/solver/endgame_solver.h"
#include "median.h"
#include "tests/support/random_games.h"
#include "tests/support/recording_view.h"
#include "tests/support/seeded_positions.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int positions = 20;
  int games = 6;
  int fromEmpties = 12;
  int toEmpties = 22;
};

double secondsSince(Clock::time_point started) {
  return std::chrono::duration<double>(Clock::now() - started).count();
}

// The computer's discs are the side to move's.
morvo::SolverBoard solverBoardOf(const std::string& board) {
  morvo::SolverBoard bits{0, 0};
  for (int cell = 0; cell < 64; ++cell) {
    if (board[cell] == 'O') bits.mover |= std::uint64_t{1} << cell;
    if (board[cell] == 'X') bits.opponent |= std::uint64_t{1} << cell;
  }
  return bits;
}

int emptiesOf(const std::string& board) {
  return static_cast<int>(std::count(board.begin(), board.begin() + 64, '-'));
}

// `count` boards with `empties` empty squares, one from each seeded game.
std::vector<std::string> boardsWithEmpties(int empties, int count) {
  std::vector<std::string> boards;
  for (std::uint32_t seed = 1; static_cast<int>(boards.size()) < count && seed < 100000; ++seed) {
    for (const morvo::SeededPosition& position :
         morvo::seededGamePositions(morvo::Level::Amateur, seed * 7919 + empties)) {
      if (emptiesOf(position.board) == empties) {
        boards.push_back(position.board);
        break;
      }
    }
  }
  return boards;
}

double percentile90(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[(values.size() * 9) / 10 == values.size() ? values.size() - 1
                                                          : (values.size() * 9) / 10];
}

void printSolverDepths(const Options& options) {
  std::printf("empties  positions  median s     90%% s   longest s\n");
  for (int empties = options.fromEmpties; empties <= options.toEmpties; ++empties) {
    std::vector<double> seconds;
    for (const std::string& board : boardsWithEmpties(empties, options.positions)) {
      morvo::SolverSettings oneThread;
      oneThread.threads = 1;
      morvo::EndgameSolver solver(oneThread);
      const Clock::time_point started = Clock::now();
      solver.solve(solverBoardOf(board), false);
      seconds.push_back(secondsSince(started));
    }
    if (seconds.empty()) continue;
    std::printf("%7d  %9zu  %8.3f  %8.3f  %10.3f\n", empties, seconds.size(), median(seconds),
                percentile90(seconds), *std::max_element(seconds.begin(), seconds.end()));
    std::fflush(stdout);
  }
}

morvo::PlayedGame seededGame(unsigned seed) {
  morvo::test::RecordingView view;
  morvo::OthelloGame game(view);
  game.start();
  morvo::test::playRandomGame(game, view, seed, [](const morvo::OthelloGame&) {});
  return game.playedGame();
}

void printWholeReviews(const Options& options) {
  std::printf("\ngame  turns  review s  longest turn s  first solved turn s\n");
  for (int g = 1; g <= options.games; ++g) {
    const morvo::PlayedGame game = seededGame(static_cast<unsigned>(g));
    morvo::GameReviewer reviewer(game);
    const Clock::time_point started = Clock::now();
    double longest = 0;
    double firstSolved = 0;
    while (!reviewer.done()) {
      const Clock::time_point turnStarted = Clock::now();
      reviewer.reviewNextTurn();
      const double seconds = secondsSince(turnStarted);
      longest = std::max(longest, seconds);
      const morvo::ReviewedTurn& turn = reviewer.review().turns.back();
      if (firstSolved == 0 && turn.scoreAfter) firstSolved = seconds;
    }
    std::printf("%4d  %5zu  %8.3f  %14.3f  %19.3f\n", g, reviewer.turnCount(),
                secondsSince(started), longest, firstSolved);
    std::fflush(stdout);
  }
}

int readCount(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value > 0 && value < 100000 ? static_cast<int>(value) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const int value = readCount(argv[i + 1]);
    if (value < 0) break;
    if (arg == "--positions") options.positions = value;
    if (arg == "--games") options.games = value;
    if (arg == "--from") options.fromEmpties = value;
    if (arg == "--to") options.toEmpties = value;
  }
  printSolverDepths(options);
  printWholeReviews(options);
  return 0;
}
