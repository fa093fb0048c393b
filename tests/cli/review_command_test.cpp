/*
 * Feeds the command whole games and checks the table it prints, with string streams in place of
 * the standard ones. The games come from the engine, which plays random moves from a fixed seed;
 * the same game record gives both the transcript that goes in and the turn count and result that
 * the table must show. Further tests compare a game read from a file with the same game on
 * standard input, and go through input that must be refused with status 2 and one exact message.
 */
#include "tools/cli/review_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "command_run.h"
#include "engine/game.h"
#include "engine/game_text.h"
#include "engine/review/game_review.h"
#include "tests/support/random_games.h"
#include "tests/support/recording_view.h"

namespace morvo::cli {
namespace {

CommandRun runWith(std::vector<std::string_view> args, const std::string& input) {
  return runCommand([&](std::istream& in, std::ostream& out,
                        std::ostream& err) { return runReview(args, in, out, err); },
                    input);
}

struct FinishedGame {
  std::string transcript;
  std::size_t turns;
  int finalScore;  // the player's discs less Morvo's, the empties to the winner
};

// The seed fixes the moves, so a failure can be repeated. Transcript and turn count are taken from
// the same list of played moves and so cannot disagree.
FinishedGame seededFinishedGame(unsigned seed) {
  test::RecordingView view;
  OthelloGame game(view);
  game.start();
  test::playRandomGame(game, view, seed, [](const OthelloGame&) {});
  const GameRecord& rec = game.record();
  int score = rec.humanDiscs - rec.computerDiscs;
  const int empties = 64 - rec.humanDiscs - rec.computerDiscs;
  // The winner gets the empty squares: 40 discs to 20 with 4 empty is 20 + 4 = 24, and 20 to 40 is
  // -20 - 4 = -24. A draw stays at 0, its empties counted for neither side.
  score += score > 0 ? empties : score < 0 ? -empties : 0;
  return {transcriptText([&] {
            std::vector<int> squares;
            for (const PlayedMove& move : game.playedGame().moves) squares.push_back(move.square);
            return squares;
          }()),
          game.playedGame().moves.size(), score};
}

// One row a turn under the headings; the last row's score is the game's
// result, and the solved part's rows of the player's moves have a best move
// and the discs lost.
TEST(ReviewCommand, PrintsARowATurnEndingAtTheGamesResult) {
  for (const unsigned seed : {1u, 2u}) {
    const FinishedGame game = seededFinishedGame(seed);
    const CommandRun run = runWith({}, game.transcript + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // One line a turn and one for the headings.
    ASSERT_EQ(run.lines.size(), game.turns + 1);
    EXPECT_EQ(run.lines[0], "Move  Player  Played  Morvo's move  Score  Best    Discs lost");
    // std::to_string writes the minus itself, so only a win needs a sign added, and a draw is a
    // bare 0. The space before the number in the search keeps it from matching the tail of a
    // longer one.
    const std::string sign = game.finalScore > 0 ? "+" : "";
    EXPECT_NE(run.lines.back().find(" " + sign + std::to_string(game.finalScore)),
              std::string::npos)
        << run.lines.back();
    int lossesMarked = 0;
    for (const std::string& line : run.lines) {
      lossesMarked += line.find("(biggest loss)") != std::string::npos;
    }
    // An upper limit only, as a game may have fewer losses to mark.
    EXPECT_LE(lossesMarked, static_cast<int>(kMarkedLosses));
  }
}

TEST(ReviewCommand, ReadsAFileAsItReadsStandardInput) {
  const FinishedGame game = seededFinishedGame(3);
  const std::string path = testing::TempDir() + "review_game.txt";
  // The file starts with a UTF-8 byte order mark and ends with a newline. The game on standard
  // input has neither and is run on two threads, so equal tables show that none of the three
  // changes the result.
  std::ofstream(path) << "\xEF\xBB\xBF" << game.transcript << '\n';
  const CommandRun fromFile = runWith({path}, "");
  const CommandRun fromInput = runWith({"--threads", "2"}, game.transcript);
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_EQ(fromFile.lines, fromInput.lines);
  std::remove(path.c_str());
}

struct BadCase {
  const char* name;
  std::vector<std::string_view> args;
  std::string input;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure, not
// the raw members, one of which is thousands of spaces long.
void PrintTo(const BadCase& bad, std::ostream* out) { *out << bad.name; }

class ReviewRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(ReviewRefuses, NamingTheInputWithStatusTwoAndNoTable) {
  const CommandRun run = runWith(GetParam().args, GetParam().input);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
  // The message is compared whole, so anything more on standard error fails too.
  EXPECT_EQ(run.err, GetParam().message);
}

// g5 is the 16th move, and with dark moving first and no pass an even move is light's. In "f5 zz"
// the characters are counted from 1, spaces included, so the first z is number 4. tooLong is one
// byte over the limit, the shortest input refused for its length.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReviewRefuses,
    testing::Values(
        BadCase{"illegalMove",
                {},
                "f5d6c3d3c4f4f6f3e6e7d7g6f7c5b6g5",
                "morvo-cli review: standard input: move 16, g5: not a legal move for light\n"},
        BadCase{"notASquare",
                {},
                "f5 zz",
                "morvo-cli review: standard input: character 4, 'z': not a square (a1 to h8), a "
                "pass or a move number\n"},
        BadCase{"missingFile",
                {"/nonexistent/game.txt"},
                "",
                "morvo-cli review: /nonexistent/game.txt: cannot read (No such file or "
                "directory)\n"},
        BadCase{"tooLong",
                {},
                std::string(kMaxGameTextLength + 1, ' '),
                "morvo-cli review: standard input: longer than 16384 bytes, which no game is\n"},
        BadCase{"unknownOption", {"--all"}, "", "morvo-cli review: unknown option '--all'\n"},
        BadCase{"secondFile",
                {"a.txt", "b.txt"},
                "",
                "morvo-cli review: a second FILE 'b.txt' (one game only)\n"}));

}  // namespace
}  // namespace morvo::cli
