#include "tools/cli/session_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "command_run.h"
#include "engine/position_text.h"
#include "tests/support/plain_solver.h"
#include "tests/support/random_games.h"
#include "tools/cli/solve_command.h"

namespace morvo::cli {
namespace {

// The 64 squares run row by row from a1 to h8, so character 19 is d3 (two rows of eight, then the
// fourth column). '+' marks the squares where the human may play, here d3, c4, f5 and e6. The
// field between the two adjacent bars is the result label, which is still empty.
constexpr const char* kStartLine =
    "-------------------+------+OX------XO+------+-------------------|Morvo: 2|You: 2||Amateur";

CommandRun runWith(const std::string& input) { return runCommand(runSession, input); }

TEST(Session, PrintsTheStartThenOneStateLinePerCommand) {
  const CommandRun run = runWith("# a comment\n\nd3\nc3\n");
  ASSERT_EQ(run.status, 0);
  // The comment and the blank line print nothing: one line for the start, one for d3 and one for
  // c3.
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0], kStartLine);
  // The state is printed after Morvo's answer, not between the two moves. Here d3 turned d4 dark,
  // then c5 turned d5 light, which leaves three discs each.
  EXPECT_EQ(run.lines[1].substr(0, 64),
            std::string("-------------------X-------XX-----OOO----+++++------------------"));
  EXPECT_EQ(run.lines[1].substr(64), "|Morvo: 3|You: 3||Amateur");
  // An illegal square is not an input error: the status stays 0 and the unchanged state is printed
  // again.
  EXPECT_EQ(run.lines[2], run.lines[1]) << "c3 is not a legal move there";
}

TEST(Session, TakesSquaresInEitherCase) {
  const std::string lower = "d3\nc5\nh8\n";
  EXPECT_EQ(runWith("D3\nc5\nH8\n").lines, runWith(lower).lines);
  EXPECT_EQ(runWith("PASS\n").status, 2) << "only squares: the commands are lower case";
}

TEST(Session, ShowsTheMessageBoxBeforeTheStateLine) {
  const CommandRun run = runWith("d3\nswap\n");
  // The message comes on top of the state line, so swap in a running game gives two lines: start,
  // d3, message, state.
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_EQ(run.lines[2], "message: Click on New Game first...");
  EXPECT_EQ(run.lines[3], run.lines[1]);
}

TEST(Session, MenuCommands) {
  const CommandRun run = runWith("d3\nlevel grandmaster\nnew\nswap\npass\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 6u);
  EXPECT_TRUE(run.lines[2].ends_with("|Grand Master"));
  // New Game fills the result label with 15 spaces, where a session that has just started has an
  // empty one. The comparisons further down have to allow for that difference.
  EXPECT_EQ(run.lines[3],
            "-------------------+------+OX------XO+------+-------------------"
            "|Morvo: 2|You: 2|               |Grand Master");
  // After swap Morvo opens at once, so the state already shows its first move: three discs plus
  // one turned over makes 4 to 1.
  EXPECT_TRUE(run.lines[4].ends_with("|Morvo: 4|You: 1|               |Grand Master"));
  EXPECT_EQ(run.lines[5], run.lines[4]) << "Pass does nothing while the human can move";
}

// At Grand Master these moves bring Morvo to a pass while the human can
// still play b1: the board then shows the human's moves, and Pass is not
// taken.
TEST(Session, AfterMorvosPassTheHumansMovesAreShown) {
  std::string input = "level grandmaster\n";
  for (const char* move :
       {"d3", "e6", "f6", "c3", "c4", "f4", "c2", "b3", "a4", "b5", "a2", "e7", "f2", "e2", "e1",
        "b2", "c8", "g5", "c7", "h4", "f8", "h7", "a8", "h2", "g7", "g2", "d8", "g1", "g8", "a7"}) {
    input += move;
    input += '\n';
  }
  const CommandRun run = runWith(input + "pass\n");
  ASSERT_EQ(run.status, 0);
  // One line for the start, one for the level, 30 for the moves and one for pass. Index 31 is
  // therefore the state after the last move, a7, and index 32 the state after pass.
  ASSERT_EQ(run.lines.size(), 33u);
  const std::string& afterPass = run.lines[31];
  // The '+' at index 1 is b1, the square the human can still play.
  EXPECT_EQ(afterPass.substr(0, 8), "O+OOOOXO") << afterPass;
  EXPECT_EQ(run.lines[32], afterPass) << "Pass is refused while b1 is legal";
}

TEST(Session, UndoTakesBackTheMoveWithItsAnswerAndRedoPlaysItAgain) {
  // One undo takes back both d3 and Morvo's c5, so the second undo finds nothing left. The last
  // two commands show that New Game is itself a step that undo can take back.
  const CommandRun run = runWith("d3\nundo\nundo\nredo\nredo\nnew\nundo\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 8u);
  EXPECT_EQ(run.lines[2], kStartLine);
  EXPECT_EQ(run.lines[3], kStartLine) << "nothing more to take back";
  EXPECT_EQ(run.lines[4], run.lines[1]);
  EXPECT_EQ(run.lines[5], run.lines[1]) << "nothing more to redo";
  // Just the 64 squares are compared from here on, because New Game has changed the result label
  // from empty to blanks.
  EXPECT_EQ(run.lines[6].substr(0, 64), std::string(kStartLine).substr(0, 64));
  EXPECT_EQ(run.lines[7].substr(0, 64), run.lines[1].substr(0, 64)) << "New Game taken back";
}

TEST(Session, HintPrintsTheSentenceInsteadOfTheStateAndChangesNothing) {
  const CommandRun plain = runWith("d3\nc5\nlevel master\nf3\n");
  // These are the commands of the plain run with a hint put in at four points: before the first
  // move, between moves, after a level change and at the end. If a hint altered the game or the
  // search's later choices, the state lines would differ from the plain run.
  const CommandRun hinted = runWith("hint\nd3\nhint\nc5\nlevel master\nhint\nf3\nhint\n");
  ASSERT_EQ(hinted.status, 0);
  std::vector<std::string> states;
  std::vector<std::string> hints;
  // Sorts the output into hints and states, keeping the order within both. Equal state lists also
  // prove that a hint prints no state line of its own.
  for (const std::string& line : hinted.lines) {
    (line.starts_with("Hint: ") ? hints : states).push_back(line);
  }
  EXPECT_EQ(states, plain.lines);
  ASSERT_EQ(hints.size(), 4u);
  EXPECT_EQ(hints[0], "Hint: d3.") << "the Amateur search's first move";
}

// A position of `board` with its side to move as the dark side, to move.
std::string darkToMoveLine(SolverBoard board) {
  std::string line(64, '-');
  // Bit n becomes character n. The side to move is written as 'X' whichever colour it had, so that
  // after load it is the human's turn and a hint can be asked for.
  for (int bit = 0; bit < 64; ++bit) {
    if ((board.mover >> bit) & 1) line[bit] = 'X';
    if ((board.opponent >> bit) & 1) line[bit] = 'O';
  }
  return line + " X";
}

TEST(Session, HintNearTheEndIsTheSolversMoveAndScore) {
  int compared = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const std::string line = darkToMoveLine(test::randomEndgame(seed, 12));
    // runCommand passes three streams, so the lambda supplies the options, here none, and the last
    // argument of runSolve.
    const CommandRun solved =
        runCommand([](std::istream& in, std::ostream& out,
                      std::ostream& err) { return runSolve({}, in, out, err, nullptr); },
                   line + "\n");
    ASSERT_EQ(solved.lines.size(), 1u) << solved.err;
    // The answer has the form "a2 +38": the text before the space is the move, and std::stoi
    // accepts the sign of the rest, giving 38.
    const std::string move = solved.lines[0].substr(0, solved.lines[0].find(' '));
    const int value = std::stoi(solved.lines[0].substr(move.size() + 1));
    // Without a move to make there is no hint to compare with.
    if (move == "pass" || move == "over") continue;
    const CommandRun hinted = runWith("load " + line + "\nhint\n");
    ASSERT_EQ(hinted.lines.size(), 3u) << hinted.err;
    // The value is seen from the side to move, which is the human after load. So +38 reads ", wins
    // by 38", -6 reads ", loses by 6" and 0 reads ", draws".
    const std::string score = value > 0   ? ", wins by " + std::to_string(value)
                              : value < 0 ? ", loses by " + std::to_string(-value)
                                          : ", draws";
    EXPECT_EQ(hinted.lines[2], "Hint: " + move + score + ".") << line;
    ++compared;
  }
  // Guards against a test that passes by skipping: at least 16 of the 20 seeds must reach the
  // comparison.
  EXPECT_GT(compared, 15);
}

struct BadSessionCase {
  const char* name;
  // A std::string rather than a C string, because one case holds a NUL byte in the middle of a
  // line.
  std::string input;
  // Text that the error must contain: the refused line itself, or the reason for refusing it.
  const char* badLine;
};

TEST(Session, TakesALevelPartedFromItsNameByAnyBlankSpace) {
  for (const char* line : {"level master", "level   master", "level\tmaster", "level \t master"}) {
    const CommandRun run = runWith(std::string(line) + "\n");
    EXPECT_EQ(run.status, 0) << line << ": " << run.err;
    ASSERT_EQ(run.lines.size(), 2u) << line;
    EXPECT_TRUE(run.lines[1].ends_with("|Master")) << line << ": " << run.lines[1];
  }
  // The blank space is required, and so is a name after it: a bare "level" is an error, not a
  // request for the current level.
  for (const char* line : {"levelmaster", "level", "level\t"}) {
    EXPECT_EQ(runWith(std::string(line) + "\n").status, 2) << line;
  }
}

class BadSessionInput : public testing::TestWithParam<BadSessionCase> {};

TEST_P(BadSessionInput, IsReportedWithItsLineNumberAfterTheEarlierAnswers) {
  const CommandRun run = runWith(std::string(GetParam().input));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.lines.size(), 2u) << "start-up and the command before the bad one";
  EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().badLine), std::string::npos) << run.err;
  // The first newline is also the last character, so even a refused line with control bytes or a
  // megabyte of text gives a single line of error.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
}

// The NUL case needs its explicit length, since a C string would end at the NUL; the escape is
// written with three octal digits so that the '3' after it stays a character of its own. In the
// load cases the reported character is counted from 1 after "load ", so in "f5" followed by a
// control byte that byte is character 3. Unprintable bytes are shown as '?'.
INSTANTIATE_TEST_SUITE_P(
    Commands, BadSessionInput,
    testing::Values(BadSessionCase{"unknownCommand", "d3\n# note\nresign\n", "resign"},
                    BadSessionCase{"offTheBoard", "d3\n\ni9\n", "i9"},
                    BadSessionCase{"unknownLevel", "new\n\nlevel novice\nd3\n", "level novice"},
                    BadSessionCase{"nulByte", std::string("d3\n\nd\0003\n", 8), "d?3"},
                    BadSessionCase{"illegalMoveLoaded", "d3\n\nload f5 d6 c3 h8\nd3\n",
                                   "cannot load: move 4, h8: not a legal move for light: "
                                   "'load f5 d6 c3 h8'"},
                    BadSessionCase{"sixtyFiveSquares",
                                   std::string("d3\n\nload ") + std::string(65, '-') + "\n",
                                   "cannot load: character 1, '-': a board of 65 squares"},
                    BadSessionCase{"unreachableBoard",
                                   std::string("d3\n\nload ") + std::string(27, '-') +
                                       "XX------XX" + std::string(27, '-') + " O\n",
                                   "cannot load: a side has no discs at move 0"},
                    BadSessionCase{"binaryLoaded", std::string("d3\n\nload f5\x01\xff\n", 15),
                                   "cannot load: character 3, '?': not a square"},
                    BadSessionCase{"megabyteLoaded",
                                   std::string("d3\n\nload ") + std::string(1 << 20, 'f') + "\n",
                                   "line longer than 8192 characters"},
                    BadSessionCase{"nothingLoaded", "d3\n\nload\n",
                                   "cannot load: no moves and no "
                                   "position: 'load'"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The state line with a cleared result label shown as the label never
// written: a loaded game clears it as New Game does.
std::string withResultCleared(std::string line) {
  // Only a label of exactly 15 blanks between bars is shortened: "|You: 2|               |Master"
  // becomes "|You: 2||Master". A written result such as "You win" stays as it is, so real
  // differences still show.
  const std::string blank = std::string("|").append(15, ' ') + "|";
  if (const std::size_t at = line.find(blank); at != std::string::npos)
    line.replace(at, blank.size(), "||");
  return line;
}

std::vector<std::string> statesFrom(const CommandRun& run, std::size_t first) {
  std::vector<std::string> states;
  for (std::size_t i = first; i < run.lines.size(); ++i)
    states.push_back(withResultCleared(run.lines[i]));
  return states;
}

// The game so far as `transcript` prints it, made one line for load.
std::string loadLineOf(const CommandRun& run) {
  // Keeps the moves and the position in the order printed, which differs: a game begun from a
  // position prints the position first, a game that Morvo opened prints it after the moves. State
  // lines and the ggf line are left out. A start position followed by g4 gives "load", the board,
  // "X" and "g4" on one line.
  std::string text;
  for (const std::string& line : run.lines) {
    if (line.starts_with("transcript: ")) text += line.substr(12) + ' ';
    if (line.starts_with("position: ")) text += line.substr(10) + ' ';
  }
  return std::string("load ").append(text) + "\n";
}

// A game begun from a position prints that position, then the moves since.
TEST(SessionTranscript, PrintsAGameFromAPositionAsItsStartAndTheMovesSince) {
  const std::string start = std::string(24, '-') + "---XXO-----XX---" + std::string(24, '-');
  const CommandRun played = runWith("load " + start + " X\ng4\ntranscript\n");
  // Start, load and g4 give a state line each, and transcript gives three more: position, moves
  // and ggf. The move g4 turns f4, the last light disc, so the game ends there with 6 to 0.
  ASSERT_EQ(played.lines.size(), 6u);
  EXPECT_TRUE(played.lines[2].ends_with("|Morvo: 0|You: 6|You win|Amateur"));
  EXPECT_EQ(played.lines[3], "position: " + start + " X");
  EXPECT_EQ(played.lines[4], "transcript: g4");
  const CommandRun loaded = runWith(loadLineOf(played) + "transcript\n");
  EXPECT_EQ(loaded.lines[1], played.lines[2]);
  // The loaded session must print the same three transcript lines, so saving and loading can be
  // repeated without change.
  EXPECT_EQ(std::vector(loaded.lines.begin() + 2, loaded.lines.end()),
            std::vector(played.lines.begin() + 3, played.lines.end()));
}

// A seeded game, as session commands: the level, swap when Morvo opens, and
// the human's commands until the result.
std::vector<std::string> seededSessionCommands(unsigned seed, Level level, bool computerOpens) {
  // Plays on an OthelloGame directly, without a session, and notes every step as the command that
  // would cause it. The steps must be applied and noted in the same order, level before swap, or
  // the session would replay a different game.
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  game.applyLevel(level);
  std::vector<std::string> commands = {std::string("level ").append(levelKeyword(level))};
  if (computerOpens) {
    game.onSwapSides();
    commands.push_back("swap");
  }
  std::mt19937 random(seed);
  // The game goes on while the result label is empty or all blanks; the first other character in
  // it means that a result has been written.
  while (view.labels[Label::Result].find_first_not_of(' ') == std::string::npos) {
    const PlayerCommand command = test::randomHumanCommand(game, random);
    runPlayerCommand(game, command);
    commands.push_back(command.kind == PlayerCommand::Kind::Pass ? "pass"
                                                                 : squareName(command.square));
  }
  return commands;
}

// Takes the commands from `from` up to but not including `to`; an empty range gives an empty
// string.
std::string joined(const std::vector<std::string>& commands, std::size_t from, std::size_t to) {
  std::string input;
  for (std::size_t i = from; i < to; ++i) input += commands[i] + "\n";
  return input;
}

// A seeded game's transcript at any point, loaded into a fresh session,
// gives every later state of the game as it was played.
TEST(SessionLoad, ReproducesEveryStateOfASeededGame) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    // The four seeds cover both levels, each with the human opening (odd seeds) and with Morvo
    // opening (even seeds).
    const Level level = seed <= 2 ? Level::Amateur : Level::Master;
    const std::vector<std::string> commands = seededSessionCommands(seed, level, seed % 2 == 0);
    const std::size_t setUp = seed % 2 == 0 ? 2 : 1;  // the level, and swap
    const CommandRun played = runWith(joined(commands, 0, commands.size()));
    ASSERT_EQ(played.status, 0) << played.err;
    ASSERT_EQ(played.lines.size(), commands.size() + 1);
    // Starts after the set-up commands, so that level and swap always lie before the cut. With
    // swap the cuts fall at 2, 9, 16 and so on.
    for (std::size_t point = setUp; point <= commands.size(); point += 7) {
      const CommandRun upToPoint = runWith(joined(commands, 0, point) + "transcript\n");
      // The level is given again because the lines that loadLineOf keeps do not name it. Swap is
      // not repeated: the loaded text itself has to tell who opened.
      const CommandRun loaded = runWith(commands[0] + "\n" + loadLineOf(upToPoint) +
                                        joined(commands, point, commands.size()));
      ASSERT_EQ(loaded.status, 0) << loaded.err;
      EXPECT_EQ(statesFrom(loaded, 2), statesFrom(played, point))
          << "seed " << seed << " from " << point;
    }
  }
}

TEST(SessionTranscript, PrintsTheGameSoFar) {
  const std::string start = "---------------------------OX------XO---------------------------";
  const CommandRun standard = runWith("transcript\nd3\ntranscript\n");
  // Before any move, transcript prints the position and ggf but no moves; after d3 it prints the
  // moves and ggf but no position, since the game began from the standard start.
  ASSERT_EQ(standard.lines.size(), 6u);
  EXPECT_EQ(standard.lines[1], "position: " + start + " X");
  EXPECT_EQ(standard.lines[2], "ggf: (;GM[Othello]PC[Morvo]TY[8]BO[8 " + std::string(27, '-') +
                                   "O*------*O" + std::string(27, '-') + " *];)");
  EXPECT_EQ(standard.lines[4], "transcript: d3c5");
  EXPECT_EQ(standard.lines[5], "ggf: (;GM[Othello]PC[Morvo]TY[8]BO[8 " + std::string(27, '-') +
                                   "O*------*O" + std::string(27, '-') + " *]B[d3]W[c5];)");
  const CommandRun opened = runWith("swap\ntranscript\n");
  ASSERT_EQ(opened.lines.size(), 5u);
  EXPECT_EQ(opened.lines[2], "transcript: d3");
  std::string board = opened.lines[1].substr(0, 64);
  // The state line marks legal moves with '+', while the position line shows those squares as
  // empty.
  std::ranges::replace(board, '+', '-');
  EXPECT_EQ(opened.lines[3], std::string("position: ").append(board) + " X");
  EXPECT_TRUE(opened.lines[4].ends_with(" O]W[d3];)")) << opened.lines[4];
  // Both printed forms must load: the moves with their position, and the ggf text after its
  // five-character "ggf: " label.
  for (const std::string& load : {loadLineOf(opened), "load " + opened.lines[4].substr(5) + "\n"}) {
    const CommandRun loaded = runWith(load + "transcript\n");
    EXPECT_EQ(withResultCleared(loaded.lines[1]), opened.lines[1]) << "read as Morvo opened it";
    EXPECT_EQ(std::vector(loaded.lines.begin() + 2, loaded.lines.end()),
              std::vector(opened.lines.begin() + 2, opened.lines.end()))
        << load;
  }
}

}  // namespace
}  // namespace morvo::cli
