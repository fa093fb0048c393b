// Hint: the move it suggests, the exact score near the end, its sentence,
// and that it leaves the game as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/player_hint.h"
#include "engine/position_line.h"
#include "engine/position_text.h"
#include "engine/reference_search.h"
#include "engine/replay_words.h"
#include "engine/spoken_words.h"
#include "tests/support/board_fixtures.h"
#include "tests/support/plain_solver.h"
#include "tests/support/random_games.h"
#include "tests/support/seeded_positions.h"

namespace morvo {
namespace {

int emptiesOf(const std::string& board) {
  return static_cast<int>(std::count(board.begin(), board.end(), '-'));
}

// The position of `board` (the computer to move) as the human sees it with
// the colours exchanged: the hint there is the computer's own move here.
GameRecord humanToMoveRecord(const std::string& board) {
  GameRecord rec = test::recordWithBoard(board);
  // The searches under comparison play for the computer, so the colours are turned round only for
  // the hint.
  exchangeColours(rec);
  return rec;
}

TEST(PlayerHint, IsTheMoveTheReferenceSearchChoosesForTheHumansSide) {
  int compared = 0;
  for (const Level level : {Level::Amateur, Level::Expert}) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      for (const SeededPosition& position : seededGamePositions(level, seed)) {
        // From this count down the hint comes from the exact solver and carries a margin, so it
        // need not be the move of the level's search.
        if (emptiesOf(position.board) <= kMostExactHintEmpties) continue;
        GameRecord reference = searchRecordOf(position);
        referenceBestMove(reference);
        const PlayerHint hint = playerHint(humanToMoveRecord(position.board), level);
        EXPECT_EQ(hint.square, reference.chosenSquare) << position.board;
        EXPECT_FALSE(hint.finalMargin) << position.board;
        ++compared;
      }
    }
  }
  // Guards against the skip above leaving next to nothing compared while the test still passes.
  EXPECT_GT(compared, 150);
}

// Near the end the hint is a best move of perfect play, with its margin.
TEST(PlayerHint, NearTheEndIsABestMoveWithItsExactMargin) {
  for (int empties = 1; empties <= 10; ++empties) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      // Since empties stays below 100, each pair gives its own seed: seed 3 with 7 empties is 307.
      const SolverBoard board = test::randomEndgame(seed * 100 + empties, empties);
      const std::vector<SolvedMove> plain = test::plainMoveValues(test::plainBoardOf(board));
      const PlayerHint hint = solvedHint(board);
      ASSERT_TRUE(hint.finalMargin);
      EXPECT_EQ(*hint.finalMargin, test::plainValue(test::plainBoardOf(board)))
          << empties << " empties, seed " << seed;
      // With no legal move the hint is square 0, a pass, whose margin has already been checked
      // above.
      if (plain.empty()) {
        EXPECT_EQ(hint.square, 0);
        continue;
      }
      const auto chosen = std::find_if(plain.begin(), plain.end(), [&](const SolvedMove& move) {
        return move.square == hint.square;
      });
      ASSERT_NE(chosen, plain.end()) << "not a legal move: " << hint.square;
      // Several moves may share the best value, so the hint is held to the value of its move and
      // not to one particular square.
      EXPECT_EQ(chosen->value, *hint.finalMargin);
    }
  }
}

// Through the game: the exact hint from kMostExactHintEmpties empties on,
// the level's search before.
TEST(PlayerHint, TakesTheSolverFromTheCutOffOn) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  test::RandomHuman human(7);
  bool sawSearched = false;
  bool sawExact = false;
  while (human.playOne(game, view)) {
    // The move just played may have ended the game, and then there is no turn to give a hint for.
    if (game.isOver()) break;
    const int empties = emptiesOf(boardText(game.record()));
    const PlayerHint hint = playerHint(game.record(), game.level());
    EXPECT_EQ(hint.finalMargin.has_value(), empties <= kMostExactHintEmpties) << empties;
    sawSearched = sawSearched || !hint.finalMargin;
    sawExact = sawExact || hint.finalMargin;
  }
  // A run that stayed on one side of the cut-off would satisfy the check in the loop without
  // testing the change from search to solver.
  EXPECT_TRUE(sawSearched);
  EXPECT_TRUE(sawExact);
}

struct SentenceCase {
  std::string subject;
  // Empty when the move was searched and not solved; 0 is a solved draw and is spoken.
  std::optional<int> margin;
  const char* sentence;
};

TEST(PlayerHint, SaysTheMoveAndWhereItEnds) {
  const SentenceCase cases[] = {
      {"e6", std::nullopt, "Hint: e6."},   {"e6", 4, "Hint: e6, wins by 4."},
      {"b2", -2, "Hint: b2, loses by 2."}, {"h8", 0, "Hint: h8, draws."},
      {"", std::nullopt, "Hint: Pass."},   {"", 6, "Hint: Pass, wins by 6."},
      {"a1", 64, "Hint: a1, wins by 64."},
  };
  for (const SentenceCase& c : cases) {
    // The account is filled by hand, so only the wording is tested and no search runs. An empty
    // subject is spoken as "Pass".
    TurnAccount account;
    account.opening = TurnAccount::Opening::Hint;
    account.subject = c.subject;
    account.hintMargin = c.margin;
    EXPECT_EQ(spokenTurn(account), c.sentence);
  }
}

// Everything the game shows, says and keeps, but the hints' own sentences.
struct GameTrace {
  std::vector<std::string> lines;

  void add(const OthelloGame& game, const test::RecordingView& view) {
    std::string line = view.cells + boardText(game.record());
    for (const auto& [label, value] : view.labels) line += '|' + value;
    // The replay words and the two availabilities show a change to the history that the board
    // alone would not.
    for (const std::string& word : replayWords(game)) line += ' ' + word;
    line += game.canTakeBack() ? " back" : "";
    line += game.canRedo() ? " redo" : "";
    lines.push_back(line);
  }
};

// One seeded run of moves, Take Back and Redo; with `hints`, a hint before
// each command.
GameTrace tracedRun(unsigned seed, Level level, bool hints) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  game.applyLevel(level);
  std::mt19937 random(seed);
  GameTrace trace;
  std::vector<std::string> said;
  // Ends after 90 commands even if the game does not, since Take Back can keep it from finishing.
  for (int command = 0; command < 90 && !game.isOver(); ++command) {
    if (hints) game.onHint();
    // Both runs draw from a generator of the same seed, and the hint is not handed it, so the
    // rolls agree. A 0 takes back, a 1 redoes, and the other eight play.
    const auto roll = random() % 10;
    if (roll == 0) {
      game.onTakeBack();
    } else if (roll == 1) {
      game.onRedo();
    } else {
      runPlayerCommand(game, test::randomHumanCommand(game, random));
    }
    // Taken after the command, because with hints on another sentence was spoken just before it.
    // Both runs must close a command with the same one.
    said.push_back(view.announcements.back());
    trace.add(game, view);
  }
  trace.lines.insert(trace.lines.end(), said.begin(), said.end());
  return trace;
}

TEST(PlayerHint, ChangesNothingOfTheGame) {
  for (const Level level : {Level::Amateur, Level::Master}) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      EXPECT_EQ(tracedRun(seed, level, true).lines, tracedRun(seed, level, false).lines)
          << "seed " << seed;
    }
  }
}

TEST(PlayerHint, IsShownOnItsSquareAndRefusedOnceTheGameIsOver) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  ASSERT_TRUE(isCommandAvailable(game, "hint"));
  ASSERT_TRUE(runCommandWord(game, "hint"));
  ASSERT_EQ(view.hintsShown.size(), 1u);
  // At the first move the end is far beyond the solver's reach, so the sentence names the square
  // without a margin.
  EXPECT_EQ(view.announcements.back(), "Hint: " + squareName(view.hintsShown[0]) + ".");
  EXPECT_EQ(commandWord(*playerCommandFromWord("hint")), "hint");

  test::RandomHuman human(3);
  // The body is empty because playOne does the work and its result ends the loop.
  while (human.playOne(game, view)) {
  }
  ASSERT_TRUE(game.isOver());
  EXPECT_FALSE(isCommandAvailable(game, "hint"));
  // Called directly, past the availability check, to see that the game itself refuses: it speaks,
  // but shows no second hint.
  game.onHint();
  EXPECT_EQ(view.announcements.back(), "The game is over: there is no hint.");
  EXPECT_EQ(view.hintsShown.size(), 1u);
}

}  // namespace
}  // namespace morvo
