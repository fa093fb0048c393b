/*
 * Sends lines of the Go Text Protocol (GTP) to the engine through runGtpOn and compares the
 * replies. The main table gives whole inputs with their whole outputs, down to the empty line that
 * ends a reply, so a stray or missing reply fails as surely as a wrong one. A success starts with
 * "=" and a refusal with "?", followed by the command's number if it had one. Refusals are
 * ordinary replies: they leave the exit status at 0 and the error stream empty, while bad start-up
 * options end with status 2 before any reply. Further tests build their input in loops, for the
 * command list, a whole game and an overlong line.
 */
#include <gtest/gtest.h>

#include "gtp_session.h"

namespace morvo::cli::testing {
namespace {

struct Exchange {
  // A std::string so that an input can hold a NUL byte, given with an explicit length.
  std::string input;
  const char* reply;  // the whole output, every reply with its empty line
};

class GtpExchangeTest : public ::testing::TestWithParam<Exchange> {};

TEST_P(GtpExchangeTest, RepliesExactly) {
  const CommandRun run = runGtpOn(GetParam().input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, GetParam().reply);
  EXPECT_EQ(run.err, "");
}

// Replies come in the order of the commands, and the game carries over from line to line. After
// "play b d3" it is White's turn, so "play B E3" is illegal; "5 play WHITE c5" is accepted and
// answered "=5"; "play w e6" is again out of turn, and "play b pass" fails because Black can move.
// Colours and squares may be in either case, command names may not. The byte order mark is a
// literal of its own because a '7' directly after \xBF would be read as part of that escape. A
// last line without a newline is still answered, and nothing is answered after quit.
INSTANTIATE_TEST_SUITE_P(
    CommandSet, GtpExchangeTest,
    ::testing::Values(
        Exchange{"protocol_version\n", "= 2\n\n"}, Exchange{"12 protocol_version\n", "=12 2\n\n"},
        Exchange{"\xEF\xBB\xBF"
                 "7 name\n8 name\n",
                 "=7 Morvo\n\n=8 Morvo\n\n"},
        Exchange{"name\n", "= Morvo\n\n"}, Exchange{"version\n", "= " MORVO_VERSION "\n\n"},
        Exchange{"known_command genmove\nknown_command morvo-level\nknown_command fly\n",
                 "= true\n\n= true\n\n= false\n\n"},
        Exchange{"known_command\n", "? syntax error\n\n"},
        Exchange{"3 fly\n", "?3 unknown command\n\n"},
        Exchange{"Play b d3\n", "? unknown command\n\n"},
        Exchange{"boardsize 8\nboardsize 10\nboardsize x\nboardsize\n",
                 "=\n\n? unacceptable size\n\n? unacceptable size\n\n? syntax error\n\n"},
        Exchange{"clear_board\nkomi 0\ntime_settings 300 0 0\ntime_left b 120 0\n",
                 "=\n\n=\n\n=\n\n=\n\n"},
        Exchange{"play b d3\nplay B E3\n5 play WHITE c5\nplay w e6\nplay b pass\n",
                 "=\n\n? illegal move\n\n=5\n\n? illegal move\n\n? illegal move\n\n"},
        Exchange{"play b a1\nplay w d3\nplay b d4\nplay b i1\nplay b d9\nplay x d3\nplay b\n",
                 "? illegal move\n\n? illegal move\n\n? illegal move\n\n? invalid coordinate\n\n"
                 "? invalid coordinate\n\n? invalid color\n\n? syntax error\n\n"},
        Exchange{"genmove w\ngenmove purple\ngenmove\n",
                 "? not the side to move\n\n? invalid color\n\n? syntax error\n\n"},
        Exchange{"undo\nplay b f5\nundo\nundo\n", "? cannot undo\n\n=\n\n=\n\n? cannot undo\n\n"},
        Exchange{"final_score\nplay b f5\nfinal_score\n",
                 "? cannot score\n\n=\n\n? cannot score\n\n"},
        Exchange{"komi 6.5\nkomi -7\nkomi 0\nkomi nan\nkomi inf\nkomi -inf\nkomi 1e999\nkomi 6.5x\n"
                 "komi\nkomi 1 2\n",
                 "=\n\n=\n\n=\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"
                 "? syntax error\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"},
        Exchange{"time_settings 0 0 0\ntime_settings -1 0 0\ntime_settings 300 x 0\n"
                 "time_settings 300 0\n",
                 "=\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"},
        Exchange{"time_left white 0 0\ntime_left black -1 -1\ntime_left b 10 -1\n"
                 "time_left purple 10 0\ntime_left b 1.5 0\ntime_left b 10\n",
                 "=\n\n? syntax error\n\n? syntax error\n\n? invalid color\n\n"
                 "? syntax error\n\n? syntax error\n\n"},
        Exchange{"morvo-level expert\nmorvo-level grandmaster\nmorvo-level 9\nmorvo-level\n",
                 "=\n\n=\n\n? unknown level (amateur, expert, master, grandmaster)\n\n"
                 "? syntax error\n\n"},
        Exchange{"list_games\nset_game Othello\nset_game Go\nset_game\n",
                 "= Othello\n\n=\n\n? unsupported game\n\n? syntax error\n\n"},
        Exchange{"showboard\n",
                 "= Next move: Black\n"
                 "    A B C D E F G H\n"
                 "  1 . . . . . . . .\n"
                 "  2 . . . . . . . .\n"
                 "  3 . . . . . . . .\n"
                 "  4 . . . O X . . .\n"
                 "  5 . . . X O . . .\n"
                 "  6 . . . . . . . .\n"
                 "  7 . . . . . . . .\n"
                 "  8 . . . . . . . .\n\n"},
        // Preprocessing: blank lines and comments give no reply, CR, NUL and
        // other control characters are dropped, a tab separates like a space.
        Exchange{"\n   \n# play b d3\n", ""}, Exchange{"name # the engine\r\n", "= Morvo\n\n"},
        Exchange{std::string("na\0me\x01\n", 7), "= Morvo\n\n"},
        Exchange{"7\tknown_command\tplay\n", "=7 true\n\n"},
        Exchange{"42\n", "?42 unknown command\n\n"}, Exchange{"name", "= Morvo\n\n"},
        Exchange{"quit\nname\n", "=\n\n"}, Exchange{"9 quit\n", "=9\n\n"}));

TEST(GtpCommandSet, ListsEveryCommandItKnows) {
  const std::vector<std::string> replies = splitReplies(runGtpOn("list_commands\n").out);
  ASSERT_EQ(replies.size(), 1u);
  // Skips the "= " before the first name; the names follow one to a line.
  std::istringstream names(replies[0].substr(2));
  std::string input;
  int count = 0;
  // Every listed name is sent back through known_command, so the list and the lookup cannot drift
  // apart.
  for (std::string name; std::getline(names, name); ++count)
    input += "known_command " + name + "\n";
  // A command added to or removed from the engine changes this count.
  EXPECT_EQ(count, 19);
  std::string allTrue;
  for (int i = 0; i < count; ++i) allTrue += "= true\n\n";
  EXPECT_EQ(runGtpOn(input).out, allTrue);
}

TEST(GtpCommandSet, ScoresAGameOnceItHasEnded) {
  std::string moves;
  // 80 turns are more than the 60 empty squares of the start need, which leaves room for passes
  // during the game. Strict alternation works because a side without a move answers its genmove
  // with a pass, and turns after the end do no harm.
  for (int i = 0; i < 40; ++i) moves += "genmove b\ngenmove w\n";
  const std::string replies = runGtpOn(moves + "showboard\nfinal_score\n").out;
  ASSERT_NE(replies.find("= Game ended\n"), std::string::npos) << replies;
  // Finds the empty line before the last reply and steps over its two newlines, so that an output
  // ending in "H\n\n= B+4\n\n" leaves "= B+4\n\n".
  const std::string score = replies.substr(replies.rfind("\n\n=") + 2);
  EXPECT_TRUE(score == "= 0\n\n" || score.starts_with("= B+") || score.starts_with("= W+"))
      << score;
}

TEST(GtpCommandSet, RefusesAnOverlongLineAndGoesOn) {
  // The long line gets a single refusal, and none of its remainder is read as further commands:
  // the next reply already belongs to name.
  const CommandRun run = runGtpOn("komi " + std::string(100000, '7') + "\nname\n");
  EXPECT_EQ(run.out, "? command too long\n\n= Morvo\n\n");
}

TEST(GtpOptions, RejectsUnknownOptionsLevelsAndThreadCounts) {
  // The first element names its type, which fixes the type of the list and lets the other elements
  // be plain braces. The last case has a valid level first, so it is the thread count "2x" that
  // has to be refused.
  for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"--fast"},
                                                    {"--level"},
                                                    {"--level", "novice"},
                                                    {"--threads"},
                                                    {"--threads", "0"},
                                                    {"--level", "expert", "--threads", "2x"}}) {
    const CommandRun run = runGtpOn("name\n", args);
    EXPECT_EQ(run.status, 2);
    // The input holds a valid command, so empty output shows that no command is served once an
    // option is bad.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("morvo-cli gtp: "), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace morvo::cli::testing
