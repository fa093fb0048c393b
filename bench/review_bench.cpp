// The review of a game as a user meets it, in two tables.
//
// The solver's depth: for each number of empties, positions of seeded games
// (a random player's against the computer, and a learner's, who mostly takes
// the computer's own move) solved on one thread, each by a fresh solver (its table allocated at the
// first solve, as in a fresh process), with the median, 90th percentile and
// longest time. The review solves exactly from the deepest number of empties
// whose longest time stays about a second.
//
// Whole reviews: seeded games of both kinds reviewed with the default settings, with the
// time of the whole review, of its longest turn and of the first turn the
// solver reaches.
//
//   morvo-bench-review [--positions N] [--games N] [--from E] [--to E]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/computer_search.h"
#include "engine/computer_turn.h"
#include "engine/game.h"
#include "engine/move_play.h"
#include "engine/position_line.h"
#include "engine/position_text.h"
#include "engine/review/game_review.h"
#include "engine/solver/endgame_solver.h"
#include "engine/texts.h"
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

// A game a learner might play: the dark side takes the computer's own move
// for dark three times in four and a random legal move otherwise, against
// Morvo at Amateur, so that the endgames stay close as between players.
morvo::PlayedGame learnersGame(unsigned seed) {
  morvo::test::RecordingView view;
  morvo::OthelloGame game(view);
  game.start();
  std::mt19937 random(seed);
  for (int turn = 0; turn < 80; ++turn) {
    morvo::PlayerCommand command = morvo::test::randomHumanCommand(game, random);
    if (command.kind == morvo::PlayerCommand::Kind::Cell && random() % 4 != 0) {
      morvo::GameRecord rec{};
      std::copy(std::begin(game.record().board), std::end(game.record().board), rec.board);
      morvo::exchangeColours(rec);
      morvo::setUpSearchPosition(rec, morvo::Level::Amateur);
      morvo::searchComputerMove(rec);
      command.square = rec.chosenSquare;
    }
    morvo::runPlayerCommand(game, command);
    const std::string& result = view.labels[morvo::Label::Result];
    if (result == morvo::kComputerWins || result == morvo::kHumanWins || result == morvo::kTie) {
      break;
    }
  }
  return game.playedGame();
}

// The board before each turn of `game` with `empties` empty squares, the
// side to move's discs first.
std::vector<morvo::SolverBoard> boardsOf(const morvo::PlayedGame& game, int empties) {
  std::vector<morvo::SolverBoard> boards;
  morvo::GameRecord rec{};
  std::copy(std::begin(game.startBoard), std::end(game.startBoard), rec.board);
  for (const morvo::PlayedMove& move : game.moves) {
    if (emptiesOf(morvo::boardText(rec)) == empties) {
      morvo::SolverBoard board{0, 0};
      for (int cell = 0; cell < 64; ++cell) {
        const int square = morvo::squareIndex(cell / 8 + 1, cell % 8 + 1);
        if (rec.board[square] == move.side) board.mover |= std::uint64_t{1} << cell;
        if (rec.board[square] == morvo::opponentOf(move.side)) {
          board.opponent |= std::uint64_t{1} << cell;
        }
      }
      boards.push_back(board);
    }
    if (move.square == 0) continue;
    const int turned = morvo::tryMove(rec, move.square, move.side);
    morvo::playMove(rec, move.square, move.side, rec.flips, turned);
  }
  return boards;
}

// `count` boards with `empties` empty squares: from seeded games as the
// tests play them (a random player against the computer) and from learners'
// games, in turn.
std::vector<morvo::SolverBoard> boardsWithEmpties(int empties, int count) {
  std::vector<morvo::SolverBoard> boards;
  for (std::uint32_t seed = 1; static_cast<int>(boards.size()) < count && seed < 100000; ++seed) {
    if (seed % 2 == 1) {
      for (const morvo::SeededPosition& position :
           morvo::seededGamePositions(morvo::Level::Amateur, seed * 7919 + empties)) {
        if (emptiesOf(position.board) == empties) {
          boards.push_back(solverBoardOf(position.board));
          break;
        }
      }
    } else {
      const std::vector<morvo::SolverBoard> found =
          boardsOf(learnersGame(seed + 1000 * empties), empties);
      if (!found.empty()) boards.push_back(found.front());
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
    for (const morvo::SolverBoard& board : boardsWithEmpties(empties, options.positions)) {
      morvo::SolverSettings oneThread;
      oneThread.threads = 1;
      morvo::EndgameSolver solver(oneThread);
      const Clock::time_point started = Clock::now();
      solver.solve(board, false);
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
    const morvo::PlayedGame game =
        g % 2 == 1 ? seededGame(static_cast<unsigned>(g)) : learnersGame(static_cast<unsigned>(g));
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
