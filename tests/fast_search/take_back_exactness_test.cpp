// Seeded mixes of moves, passes, new games, swaps, level changes, take backs
// and redos: after each command the game stands exactly where a game that
// played the same commands without the ones taken back stands, and every
// reply of the computer is the straightforward search's choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/evaluation.h"
#include "engine/game.h"
#include "engine/move_play.h"
#include "engine/position_text.h"
#include "engine/reference_search.h"
#include "tests/support/recording_view.h"

namespace morvo {
namespace {

bool isLevelWord(const std::string& word) { return levelFromKeyword(word).has_value(); }

// The commands that stand: what a game without Take Back and Redo would have
// played to stand where the game stands.
class StandingCommands {
 public:
  void played(const std::string& word) {
    if (!isLevelWord(word)) undone_.clear();
    words_.push_back(word);
  }
  void takeBack() {
    const auto last = std::find_if_not(words_.rbegin(), words_.rend(), isLevelWord);
    ASSERT_NE(last, words_.rend());
    undone_.push_back(*last);
    words_.erase(std::next(last).base());
  }
  void redo() {
    words_.push_back(undone_.back());
    undone_.pop_back();
  }
  bool canTakeBack() const { return std::ranges::any_of(words_, std::not_fn(isLevelWord)); }
  bool canRedo() const { return !undone_.empty(); }
  const std::vector<std::string>& words() const { return words_; }

 private:
  std::vector<std::string> words_;
  std::vector<std::string> undone_;
};

// Everything of the record that one command leaves for the next to read.
std::string gameState(const GameRecord& rec) {
  std::string text;
  const auto add = [&text](int value) { text += std::to_string(value) + ' '; };
  for (int value : rec.board) add(value);
  for (int value : rec.weight) add(value);
  for (int value : rec.hint) add(value);
  for (int value : {int{rec.humanMoved}, int{rec.hintsOff}, rec.computerPassed, rec.humanMustPass,
                    rec.moveNumber, rec.computerDiscs, rec.humanDiscs, rec.evalMode,
                    rec.candidateCount, rec.gates.midgameLastMove, rec.gates.ply5LastMove}) {
    add(value);
  }
  return text;
}

// A label's text as a player reads it: a result label never written and
// one blanked read the same.
std::string labelText(const test::RecordingView& view, Label label) {
  const auto found = view.labels.find(label);
  if (found == view.labels.end()) return "";
  return found->second.substr(0, found->second.find_last_not_of(' ') + 1);
}

std::string shownState(const test::RecordingView& view) {
  std::string text = view.cells;
  for (Label label : {Label::ComputerScore, Label::HumanScore, Label::Result, Label::Level}) {
    text += '|' + labelText(view, label);
  }
  return text;
}

// The computer's reply to the human's move at `square` in `rec` by the
// straightforward search, prepared as the computer's turn prepares it;
// nullopt when the move ends the game before any search.
std::optional<int> referenceReply(GameRecord rec, int square) {
  const int flips = tryMove(rec, square, CELL_HUMAN);
  playGameMove(rec, square, CELL_HUMAN, rec.flips, flips);
  rec.humanMustPass = 0;
  selectEvalMode(rec);
  if (rec.computerDiscs == 0 || rec.humanDiscs == 0 ||
      rec.computerDiscs + rec.humanDiscs == kBoardSquares) {
    return std::nullopt;
  }
  prepareSearch(rec);
  rec.computerPassed = 0;
  referenceBestMove(rec);
  return rec.chosenSquare;
}

std::vector<std::string> humanMoves(const test::RecordingView& view) {
  std::vector<std::string> moves;
  for (std::size_t at = 0; at < view.cells.size(); ++at) {
    const int cell = static_cast<int>(at);
    if (view.cells[at] == '+') moves.push_back(squareName(squareIndex(cell / 8 + 1, cell % 8 + 1)));
  }
  return moves;
}

// A random command that acts: a move or a pass more often than not.
class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  std::string next(const OthelloGame& game, const test::RecordingView& view) {
    const int roll = std::uniform_int_distribution(0, 99)(random_);
    if (roll < 20 && game.canRedo()) return "redo";
    if (roll < 36 && game.canTakeBack()) return "undo";
    if (roll < 31) return "new";
    if (roll < 34 && game.record().moveNumber == 0) return "swap";
    if (roll < 38) return std::string(levelKeyword(kLevels[pick(3)].level));
    const std::vector<std::string> moves = humanMoves(view);
    if (!moves.empty()) return moves[pick(static_cast<int>(moves.size()))];
    if (game.record().humanMustPass == 1 && labelText(view, Label::Result).empty()) return "pass";
    return game.canTakeBack() ? "undo" : "new";
  }

 private:
  int pick(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
  std::mt19937 random_;
};

// A game started afresh and given the commands that stand.
struct ReplayedGame {
  explicit ReplayedGame(const std::vector<std::string>& words) {
    game.start();
    for (const std::string& word : words) EXPECT_TRUE(runCommandWord(game, word)) << word;
  }
  test::RecordingView view;
  OthelloGame game{view};
};

class TakeBackExactness : public testing::TestWithParam<unsigned> {};

TEST_P(TakeBackExactness, TheGameStandsAsOneWithoutTheCommandsTakenBack) {
  test::RecordingView view;
  OthelloGame game{view};
  game.start();
  StandingCommands standing;
  auto replayed = std::make_unique<ReplayedGame>(standing.words());
  RandomPlayer player(GetParam());
  int takenBack = 0;
  int redone = 0;
  for (int step = 0; step < 150; ++step) {
    const std::string word = player.next(game, view);
    const std::optional<int> square = squareFromName(word);
    const std::optional<int> reply = square ? referenceReply(game.record(), *square) : std::nullopt;
    ASSERT_TRUE(runCommandWord(game, word)) << word;
    if (reply) {
      ASSERT_EQ(game.record().chosenSquare, *reply) << "step " << step << ": " << word;
    }
    if (word == "undo" || word == "redo") {
      word == "undo" ? standing.takeBack() : standing.redo();
      ++(word == "undo" ? takenBack : redone);
      replayed = std::make_unique<ReplayedGame>(standing.words());
    } else {
      standing.played(word);
      ASSERT_TRUE(runCommandWord(replayed->game, word));
    }
    ASSERT_EQ(gameState(game.record()), gameState(replayed->game.record())) << "step " << step;
    ASSERT_EQ(shownState(view), shownState(replayed->view)) << "step " << step << ": " << word;
    ASSERT_EQ(game.level(), replayed->game.level());
    ASSERT_EQ(game.canTakeBack(), standing.canTakeBack()) << "step " << step;
    ASSERT_EQ(game.canRedo(), standing.canRedo()) << "step " << step;
  }
  EXPECT_GT(takenBack, 10);
  EXPECT_GT(redone, 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TakeBackExactness, testing::Range(1u, 25u));

}  // namespace
}  // namespace morvo
