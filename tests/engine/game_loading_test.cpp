/*
 * Plays seeded random games to their end, copies them out as a transcript and as GGF, loads the
 * copies into fresh games and checks that the same commands then lead to the same states. A state
 * is gathered from what the recording view caught and from the game's own record, so display,
 * speech and rules are compared together. In these runs the fresh game is started and given its
 * level before the load. The other tests load single texts: one the computer must reply to, one
 * that is refused, and several whose spoken summary is checked.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_text.h"
#include "engine/ggf_text.h"
#include "engine/texts.h"
#include "tests/support/random_games.h"
#include "tests/support/recording_view.h"

namespace morvo {
namespace {

// Everything a player sees and hears of the game after a command, and the
// record's state that the next commands depend on.
struct GameState {
  std::string cells;
  std::string labels;
  std::string said;
  std::string text;
  std::string ggf;
  int moveNumber, humanMustPass, computerPassed;

  // Compares the members one by one in their order, so a field added above is compared without
  // further work.
  bool operator==(const GameState&) const = default;
};

// GoogleTest prints a failed comparison through this. The ggf member is compared but not printed,
// so two states that look alike here differ in their GGF text. The three numbers run together:
// move 12 with flags 0 and 1 ends in "1201".
std::ostream& operator<<(std::ostream& out, const GameState& s) {
  return out << s.cells << '|' << s.labels << '|' << s.said << '|' << s.text << '|' << s.moveNumber
             << s.humanMustPass << s.computerPassed;
}

// A result label never written shows as blank as a cleared one.
std::string labelText(const test::RecordingView& view, Label label) {
  const auto found = view.labels.find(label);
  return found == view.labels.end() || found->second == kBlankResult ? "" : found->second;
}

GameState stateOf(const OthelloGame& game, const test::RecordingView& view) {
  std::string labels;
  for (Label label : {Label::ComputerScore, Label::HumanScore, Label::Result, Label::Level}) {
    // The ';' after each label keeps texts from sliding into one another: "a" then blank gives
    // "a;;", blank then "a" gives ";a;".
    labels += labelText(view, label) + ';';
  }
  const GameRecord& rec = game.record();
  // Filled by position, so the order must be that of the fields in GameState. The check for no
  // announcements is needed because back() on an empty vector is undefined.
  return {view.cells,
          labels,
          view.announcements.empty() ? "" : view.announcements.back(),
          gameText(game.playedGame()),
          ggfText(game.playedGame()),
          rec.moveNumber,
          rec.humanMustPass,
          rec.computerPassed};
}

bool resultShown(const test::RecordingView& view) {
  const std::string result = labelText(view, Label::Result);
  return result == kComputerWins || result == kHumanWins || result == kTie;
}

struct SeededGame {
  std::vector<PlayerCommand> commands;
  // Holds one entry more than commands: states[i] is what commands[i] starts from, and states[i +
  // 1] what it leads to.
  std::vector<GameState> states;  // after start-up, then after each command
};

SeededGame playSeededGame(unsigned seed, Level level, bool computerOpens) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  // Level and sides are settled before state 0 is recorded, so commands holds only what was drawn
  // at random.
  game.applyLevel(level);
  if (computerOpens) game.onSwapSides();
  std::mt19937 random(seed);
  SeededGame played;
  played.states.push_back(stateOf(game, view));
  while (!resultShown(view)) {
    // The command is stored before it runs, because a copy repeats the stored commands and draws
    // none of its own.
    played.commands.push_back(test::randomHumanCommand(game, random));
    runPlayerCommand(game, played.commands.back());
    played.states.push_back(stateOf(game, view));
  }
  return played;
}

// The game copied out after `point` commands, as `text` has it, and loaded
// into a fresh game at the same level, then given the same commands: every
// state is the original's.
void expectSameGameFrom(const SeededGame& original, std::size_t point, Level level,
                        const std::string& text) {
  const GameTextRead read = readGameText(text);
  ASSERT_TRUE(read.game) << text << ": " << read.error;
  test::RecordingView view;
  OthelloGame copy(view);
  copy.start();
  copy.applyLevel(level);
  copy.loadGame(*read.game);
  GameState loaded = stateOf(copy, view);
  // Loading speaks a sentence of its own, which the original never said at this point. It is set
  // aside for this one comparison; the states after later commands are compared with their speech.
  loaded.said = original.states[point].said;
  EXPECT_EQ(loaded, original.states[point]) << "loaded after " << point << " commands";
  // With point equal to the number of commands nothing is left to play, and only the loaded state
  // is checked.
  for (std::size_t next = point; next < original.commands.size(); ++next) {
    runPlayerCommand(copy, original.commands[next]);
    // Stops at the first difference, since the states after it would mostly repeat the same fault.
    ASSERT_EQ(stateOf(copy, view), original.states[next + 1])
        << "command " << next + 1 << " after loading at " << point;
  }
}

class SeededGameCopyTest : public ::testing::TestWithParam<Level> {};

TEST_P(SeededGameCopyTest, ALoadedGamePlaysOnAsTheOriginal) {
  const Level level = GetParam();
  for (unsigned seed = 1; seed <= 6; ++seed) {
    // Even seeds swap sides before play, so three of the six games run each way.
    const SeededGame original = playSeededGame(seed, level, seed % 2 == 0);
    std::mt19937 random(seed * 7919);
    // Both bounds are included, so the last point drawn still has one command to play. The game
    // must have at least one command, or the subtraction would wrap round.
    std::uniform_int_distribution<std::size_t> points(0, original.commands.size() - 1);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int copies = 0; copies < 3; ++copies) {
      const std::size_t point = points(random);
      expectSameGameFrom(original, point, level, original.states[point].text);
      expectSameGameFrom(original, point, level, original.states[point].ggf);
    }
    // The finished game is never among the drawn points, so it is loaded here on its own.
    expectSameGameFrom(original, original.commands.size(), level, original.states.back().text);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, SeededGameCopyTest,
                         ::testing::Values(Level::Amateur, Level::Expert, Level::Master,
                                           Level::GrandMaster),
                         [](const auto& param) { return std::string(levelKeyword(param.param)); });

// Loaded where the computer is to reply, the board is shown as after the
// human's move: without the dots, then with the reply.
TEST(GameLoading, ShowsTheBoardAsTheMoveItselfWould) {
  test::RecordingView playedView;
  OthelloGame played(playedView);
  played.start();
  // Row first, then column: row 5, column 6 is the f5 loaded below.
  played.onCellClicked(5, 6);
  test::RecordingView loadedView;
  OthelloGame loaded(loadedView);
  loaded.start();
  loaded.loadGame(*readGameText("f5").game);
  EXPECT_EQ(loadedView.humanMovesShown, playedView.humanMovesShown);
  EXPECT_EQ(loadedView.cells, playedView.cells);
}

// A text that is no game is refused in a message box, also spoken, that
// says why; nothing of the game changes, what Take Back undoes included.
TEST(GameLoading, ATextThatIsNoGameIsRefusedAndTheGameGoesOn) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  game.onCellClicked(3, 4);
  const GameState before = stateOf(game, view);
  // The first three moves are legal and only the fourth is not, so a reader that played moves as
  // it went would leave traces here.
  EXPECT_FALSE(game.loadGameText("f5d6c3a1"));
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0],
            "This game cannot be loaded: move 4, a1: not a legal move for light.");
  EXPECT_EQ(view.announcements.back(), view.messages[0]);
  // The refusal was spoken last. Putting the earlier sentence back lets the rest of the state be
  // compared whole.
  view.announcements.back() = before.said;
  EXPECT_EQ(stateOf(game, view), before);
  EXPECT_TRUE(game.canTakeBack());
  // The same game still takes a good text afterwards. After two moves the human is to move, so no
  // reply is added to the transcript.
  EXPECT_TRUE(game.loadGameText("f5d6"));
  EXPECT_EQ(gameText(game.playedGame()), "f5d6");
  EXPECT_EQ(view.messages.size(), 1u);
}

struct SentenceCase {
  const char* name;
  const char* text;
  const char* sentence;
};

class LoadedSentenceTest : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(LoadedSentenceTest, TellsWhatWasLoaded) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  const GameTextRead read = readGameText(GetParam().text);
  ASSERT_TRUE(read.game) << read.error;
  game.loadGame(*read.game);
  ASSERT_FALSE(view.announcements.empty());
  EXPECT_EQ(view.announcements.back(), GetParam().sentence);
}

// For a bare position the expected number of moves is its discs less the four of the start: 5 - 4
// = 1 and 14 - 4 = 10. After "f5" the sentence counts the one loaded move, while the score of 3 to
// 3 already includes Morvo's reply.
INSTANTIATE_TEST_SUITE_P(
    Sentences, LoadedSentenceTest,
    ::testing::Values(
        SentenceCase{"HumanToMove", "f5d6c3d3c4f4",
                     "Game loaded: 6 moves, you to move. Morvo: 5, You: 5."},
        SentenceCase{
            "ComputerToMove", "f5",
            "Game loaded: 1 move, Morvo to move. Morvo played d6, turning d5. Morvo: 3, You: 3."},
        SentenceCase{"OneMoveHumanToMove",
                     "---------------------------OX------XXX-------------------------- X",
                     "Game loaded: 1 move, you to move. Morvo: 1, You: 4."},
        SentenceCase{"NoMove", "---------------------------OX------XO--------------------------- X",
                     "Game loaded: 0 moves, you to move. Morvo: 2, You: 2."},
        SentenceCase{"Over", "------------------XXXX----XXXX----XXXX----XX--------------------",
                     "Game loaded: 10 moves, game over. Morvo: 0, You: 14. You win."}),
    [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace morvo
