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
#include "engine/replay_words.h"
#include "tests/support/recording_view.h"

namespace morvo {
namespace {

// The commands that stand: what a game without Take Back and Redo would have
// played to stand where the game stands. Those before `floor_` can no
// longer be taken back: a New Game kept lets go of the game before the one
// it ends.
class StandingCommands {
 public:
  // A word that acts is one Take Back can undo; the others (a level, a New
  // Game of a game with no move) stand but are not undone.
  void played(const std::string& word, bool acts) {
    if (acts) undone_.clear();
    keep(word, acts);
  }
  void takeBack() {
    const auto last = std::find_if(words_.rbegin(), words_.rend() - floor_, actsOn);
    ASSERT_NE(last, words_.rend() - floor_);
    undone_.push_back(last->word);
    words_.erase(std::next(last).base());
  }
  void redo() {
    keep(undone_.back(), true);
    undone_.pop_back();
  }
  bool canTakeBack() const { return std::any_of(words_.begin() + floor_, words_.end(), actsOn); }
  bool canRedo() const { return !undone_.empty(); }
  std::vector<std::string> words() const {
    std::vector<std::string> list;
    for (const Word& word : words_) list.push_back(word.word);
    return list;
  }

 private:
  struct Word {
    std::string word;
    bool acts;
  };
  static bool actsOn(const Word& word) { return word.acts; }
  static bool isKeptNewGame(const Word& word) { return word.acts && word.word == "new"; }

  void keep(const std::string& word, bool acts) {
    words_.push_back({word, acts});
    if (!isKeptNewGame(words_.back())) return;
    const auto previous =
        std::find_if(std::next(words_.rbegin()), words_.rend() - floor_, isKeptNewGame);
    if (previous != words_.rend() - floor_) floor_ = words_.rend() - previous;
  }

  std::vector<Word> words_;
  std::ptrdiff_t floor_ = 0;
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

// The game and its replay from the words it gives stand alike, with the same
// commands to take back and redo all the way back.
void expectSameGame(OthelloGame& game, const test::RecordingView& view, ReplayedGame&& replayed) {
  OthelloGame& copy = replayed.game;
  ASSERT_EQ(shownState(replayed.view), shownState(view));
  ASSERT_EQ(gameState(copy.record()), gameState(game.record()));
  ASSERT_EQ(copy.canRedo(), game.canRedo());
  ASSERT_EQ(copy.history().done().size(), game.history().done().size());
  ASSERT_EQ(copy.history().undone().size(), game.history().undone().size());
  for (std::size_t i = 0; i < game.history().done().size(); ++i) {
    ASSERT_EQ(gameState(copy.history().done()[i].before),
              gameState(game.history().done()[i].before))
        << i;
  }
}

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
    const bool acts = word == "new" ? game.record().moveNumber > 0 : !levelFromKeyword(word);
    ASSERT_TRUE(runCommandWord(game, word)) << word;
    if (reply) {
      ASSERT_EQ(game.record().chosenSquare, *reply) << "step " << step << ": " << word;
    }
    if (word == "undo" || word == "redo") {
      word == "undo" ? standing.takeBack() : standing.redo();
      ++(word == "undo" ? takenBack : redone);
      replayed = std::make_unique<ReplayedGame>(standing.words());
    } else {
      standing.played(word, acts);
      ASSERT_TRUE(runCommandWord(replayed->game, word));
    }
    ASSERT_EQ(gameState(game.record()), gameState(replayed->game.record())) << "step " << step;
    ASSERT_EQ(shownState(view), shownState(replayed->view)) << "step " << step << ": " << word;
    ASSERT_EQ(game.level(), replayed->game.level());
    ASSERT_EQ(game.canTakeBack(), standing.canTakeBack()) << "step " << step;
    ASSERT_EQ(game.canRedo(), standing.canRedo()) << "step " << step;
    if (step % 5 == 0) expectSameGame(game, view, ReplayedGame(replayWords(game)));
  }
  EXPECT_GT(takenBack, 10);
  EXPECT_GT(redone, 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TakeBackExactness, testing::Range(1u, 25u));

}  // namespace
}  // namespace morvo
