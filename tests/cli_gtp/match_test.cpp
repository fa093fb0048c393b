/*
 * Plays matches through runMatch in the test's own process and judges them by status, printed
 * lines and error text, then puts single games to playRefereedGame and judges the outcome it
 * returns. In the matches the opponent is a command started as a child: the program's own gtp
 * mode, or a small shell script that stalls, resigns or pads its moves. In the refereed games both
 * players live in the process, and TamperedPlayer swaps chosen replies of an otherwise honest
 * player. Tests that compare two games rest on the amateur player choosing the same moves each
 * time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/fast/fast_search.h"
#include "engine/game.h"
#include "engine/game_text.h"
#include "tools/cli/match_command.h"
#include "tools/cli/match_game.h"
#include "tools/cli/text_view.h"

namespace morvo::cli::testing {
namespace {

struct MatchRun {
  int status;
  std::string out;
  std::string err;
};

// The match itself runs in this process with its output caught in strings. The arguments are
// views, so the strings behind them have to live until runMatch returns; temporaries in the
// caller's full expression do.
MatchRun runMatchWith(std::vector<std::string_view> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runMatch(args, out, err);
  return {status, out.str(), err.str()};
}

// A match without --level plays Morvo at amateur, as the table's row shows, so naming that level
// here puts the same player on both sides.
const std::string kStandIn = std::string(MORVO_CLI_PATH) + " gtp --level amateur";

// The same deterministic player on both sides: the second game, with the
// colours exchanged, repeats the first, so Morvo wins one and loses the other
// by the same margin (or draws both).
TEST(Match, AgainstItselfRepeatsTheGameWithColoursExchanged) {
  const MatchRun run = runMatchWith({"--opponent", kStandIn, "--games", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // Four lines for each game, so game 2 starts at index 4, then two lines of table with the row
  // for the level at index 9.
  ASSERT_EQ(all.size(), 10u) << run.out;
  EXPECT_EQ(all[0], "game 1: Morvo black, Morvo white");
  EXPECT_EQ(all[4], "game 2: Morvo white, Morvo black");
  EXPECT_EQ(all[1], all[5]);
  // A move takes two characters, so this asks for at least 50 moves. Without it, two empty or
  // broken-off transcripts would pass as equal.
  EXPECT_GE(all[1].size(), 2u * 50);
  // Ten characters cover "result: " and the first two letters after it, as in "result: wh". The
  // rest of the line can't be compared, because it ends with how Morvo fared, and that turns round
  // when the colours do.
  EXPECT_EQ(all[2].substr(0, 10), all[6].substr(0, 10));
  std::istringstream row(all[9]);
  std::string level;
  // Starting discs at 1 makes a row that ends too early fail: the column would keep its 1, while
  // the check below wants 0.
  int games = 0, wins = 0, losses = 0, draws = 0, discs = 1;
  row >> level >> games >> wins >> losses >> draws >> discs;
  EXPECT_EQ(level, "amateur");
  EXPECT_EQ(games, 2);
  EXPECT_EQ(wins, losses);
  // The same as wins + losses + draws = 2, so each game is counted in one column.
  EXPECT_EQ(wins + draws, 2 - losses);
  EXPECT_EQ(discs, 0);
}

// A game as match prints it loads as the same game: played to its end, with
// its result (the first mover, black in the match, is the player's dark).
TEST(Match, ATranscriptPrintedLoadsBackAsTheSameGame) {
  const MatchRun run = runMatchWith({"--opponent", kStandIn, "--games", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string header, transcript, result;
  std::getline(lines, header);
  std::getline(lines, transcript);
  std::getline(lines, result);
  const GameTextRead read = readGameText(transcript);
  ASSERT_TRUE(read.game) << transcript << ": " << read.error;
  // Text to game and back to text has to give the same characters, which shows that reading
  // dropped or changed nothing.
  EXPECT_EQ(gameText(*read.game), transcript);
  TextView view;
  OthelloGame game(view);
  game.start();
  game.loadGame(*read.game);
  const std::string blackWins = "Morvo wins", blackLoses = "Morvo loses";
  // The names turn round here. In game 1 Morvo is black, and black's moves load as the player's,
  // so a match line ending in "Morvo wins" is shown as "You win", and "Morvo loses" as "Morvo
  // wins". Any other ending counts as a tie.
  const std::string shown = result.ends_with(blackWins)    ? "You win"
                            : result.ends_with(blackLoses) ? "Morvo wins"
                                                           : "Its a tie";
  EXPECT_TRUE(view.stateLine().ends_with("|" + shown + "|Amateur")) << view.stateLine() << '\n'
                                                                    << result;
}

// The games do not depend on how many threads either side searches on.
TEST(Match, PlaysTheSameGamesOnAnyThreadCount) {
  const std::string standInOnThreeThreads = kStandIn + " --threads 3";
  const MatchRun oneThread =
      runMatchWith({"--opponent", standInOnThreeThreads, "--games", "2", "--threads", "1"});
  const MatchRun byDefault = runMatchWith({"--opponent", kStandIn, "--games", "2"});
  ASSERT_EQ(oneThread.status, 0) << oneThread.err;
  ASSERT_EQ(byDefault.status, 0) << byDefault.err;
  // Keeps the headings and the lines built from nothing but the characters of moves and passes. A
  // result line drops out at the "r" of "result", the table's row at the "m" of "amateur". An
  // empty line has no foreign character and is kept.
  const auto gameLines = [](const std::string& out) {
    std::istringstream lines(out);
    std::vector<std::string> games;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("game ") ||
          line.find_first_not_of("abcdefghpas12345678 ") == std::string::npos)
        games.push_back(line);
    }
    return games;
  };
  // Two games give at least a heading and a line of moves each; without this check two empty lists
  // would count as the same games.
  EXPECT_GE(gameLines(oneThread.out).size(), 4u) << oneThread.out;
  EXPECT_EQ(gameLines(oneThread.out), gameLines(byDefault.out));
  setSearchThreadCount(0);
}

// One command line that must stop the match. In the cases below the status is 2 when the arguments
// themselves are wrong, and 1 when they are well formed but the opponent can't be started or gives
// no proper reply.
struct BadMatch {
  // Owned strings and not views, because the cases are stored when the tests are registered and
  // read when they run.
  std::vector<std::string> args;
  int status;
  const char* errorPart;
};

class MatchErrorTest : public ::testing::TestWithParam<BadMatch> {};

TEST_P(MatchErrorTest, StopsWithAClearMessage) {
  // These views point into the strings of the test's parameter, which gtest keeps for as long as
  // the test runs.
  const std::vector<std::string_view> args(GetParam().args.begin(), GetParam().args.end());
  const MatchRun run = runMatchWith(args);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_NE(run.err.find(GetParam().errorPart), std::string::npos) << run.err;
}

// The "cat" case shows how a command travels: it goes out with its number in front, as "1 name",
// and cat sends the same line back, which lacks the "=" or "?" that starts a reply. The case with
// the opponent at level novice is an engine that starts but gives no reply to its first command;
// just the beginning of that message is compared.
INSTANTIATE_TEST_SUITE_P(
    Opponents, MatchErrorTest,
    ::testing::Values(
        BadMatch{{"--games", "2"}, 2, "missing --opponent"},
        BadMatch{{"--opponent", "'unclosed"}, 2, "--opponent needs a command"},
        BadMatch{{"--opponent", kStandIn, "--games", "0"}, 2, "--games needs a number"},
        BadMatch{{"--opponent", kStandIn, "--level", "novice"}, 2, "unknown level 'novice'"},
        BadMatch{{"--opponent", kStandIn, "--threads", "9"},
                 2,
                 "--threads needs a number from 1 to 8, not '9'"},
        BadMatch{{"--opponent", "/nonexistent/engine -l 3"},
                 1,
                 "cannot start '/nonexistent/engine': No such file or directory"},
        BadMatch{{"--opponent", "cat"}, 1, "'cat' answered '1 name', which is not a GTP reply"},
        BadMatch{{"--opponent", kStandIn, "--move-time", "0"},
                 2,
                 "--move-time needs a number of seconds from 1 to 86400, not '0'"},
        BadMatch{{"--opponent", kStandIn, "--move-time"}, 2, "missing value '--move-time'"},
        BadMatch{{"--opponent", std::string(MORVO_CLI_PATH) + " gtp --level novice"},
                 1,
                 "no reply to 'name': '" MORVO_CLI_PATH "' "},
        // Blank lines are no reply: the time runs on through them.
        BadMatch{{"--opponent", "sh -c 'while :; do echo; done'", "--move-time", "1"},
                 1,
                 "no reply to 'name': 'sh' gave no reply within 1 s"}));

// The table's disc difference of a game lost on time or by resigning: all
// 64 discs to the winner.
int tableDiscs(const std::string& out) {
  // The last "amateur" in the output is the one in the table's row; the discs are the fifth number
  // after it. An output without that word makes substr throw, so callers need a match that printed
  // its table.
  std::istringstream row(out.substr(out.rfind("amateur")));
  std::string level;
  int games = 0, wins = 0, losses = 0, draws = 0, discs = 0;
  row >> level >> games >> wins >> losses >> draws >> discs;
  return discs;
}

// Stand-ins that answer every command but genmove: one is silent, the other
// writes blank lines without end.
struct SlowEngine {
  const char* name;
  // Shell code pasted into a script that stands in single quotes, so it must not contain a single
  // quote itself.
  const char* onGenmove;
};

class MoveTimeTest : public ::testing::TestWithParam<SlowEngine> {};

TEST_P(MoveTimeTest, AnEngineWithoutAMoveLosesOnTimeAndTheMatchGoesOn) {
  // The pattern has stars on both sides because the line read has the command's number in front
  // and the colour behind, as in "7 genmove white". Other commands get an empty success without a
  // number. That holds for "name" too, which is why the messages below call this engine "sh",
  // after its program.
  const std::string engine = std::string("sh -c 'while read -r line; do case \"$line\" in ") +
                             "*genmove*) " + GetParam().onGenmove +
                             " ;; *) printf \"=\\n\\n\" ;; esac; done'";
  const MatchRun run = runMatchWith({"--opponent", engine, "--games", "2", "--move-time", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("result: white lost on time, Morvo wins"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("result: black lost on time, Morvo wins"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("game 1: sh lost on time: 'sh' gave no reply within 1 s to 'genmove "
                         "white'"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("game 2: sh lost on time"), std::string::npos) << run.err;
  const std::string table = run.out.substr(run.out.rfind("amateur"));
  std::istringstream row(table);
  std::string level;
  // Losses and draws start at 1, so that a row that ends before them can't pass the check for 0.
  int games = 0, wins = 0, losses = 1, draws = 1;
  row >> level >> games >> wins >> losses >> draws;
  EXPECT_EQ(games, 2);
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(losses + draws, 0);
  // The column adds up the games: with 64 discs to the winner of each, two forfeits come to 128.
  EXPECT_EQ(tableDiscs(run.out), 2 * kForfeitDiscs);
}

TEST(Match, AnEngineThatResignsLosesAndTheMatchGoesOn) {
  // The word counts in any of these spellings, and also with a blank after it.
  for (const char* resign : {"resign", "Resign ", "RESIGN"}) {
    // This script splits each line into number, command and rest, and answers with the number: "5
    // genmove white" gets "=5 resign".
    const std::string engine = std::string("sh -c 'while read -r id command rest; do case ") +
                               "$command in genmove) printf \"=$id " + resign +
                               "\\n\\n\" ;; *) printf \"=$id\\n\\n\" ;; esac; done'";
    const MatchRun run = runMatchWith({"--opponent", engine, "--games", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("result: white resigned, Morvo wins"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("result: black resigned, Morvo wins"), std::string::npos) << run.out;
    EXPECT_EQ(tableDiscs(run.out), 2 * kForfeitDiscs) << run.out;
  }
}

// Morvo's own engine with a blank after each move it gives.
TEST(Match, AMoveWithBlankSpaceAroundItIsTheMove) {
  // sed turns "=12 D3" into "=12  D3 ", with a second blank before the move and one after it;
  // other lines pass unchanged. The -u matters: with its output held back in a buffer, the match
  // would wait for a reply that sed already has.
  const std::string engine =
      "sh -c '" + kStandIn + " | sed -u \"s/^\\(=[0-9]*\\) \\([A-H][1-8]\\)$/\\1  \\2 /\"'";
  const MatchRun padded = runMatchWith({"--opponent", engine, "--games", "2"});
  const MatchRun plain = runMatchWith({"--opponent", kStandIn, "--games", "2"});
  ASSERT_EQ(padded.status, 0) << padded.err;
  // The same games, from the first game's moves to the table's heading.
  const auto games = [](const std::string& out) {
    return out.substr(out.find('\n'), out.rfind("amateur") - out.find('\n'));
  };
  EXPECT_EQ(games(padded.out), games(plain.out));
  EXPECT_EQ(tableDiscs(padded.out), tableDiscs(plain.out));
}

// ":" is the shell's command that does nothing, so that engine stays silent. The other keeps
// sending lines, and a clock that started afresh with each line would never run out on it.
INSTANTIATE_TEST_SUITE_P(Stalls, MoveTimeTest,
                         ::testing::Values(SlowEngine{"Silent", ":"},
                                           SlowEngine{"BlankLines", "while :; do echo; done"}),
                         [](const ::testing::TestParamInfo<SlowEngine>& param) {
                           return std::string(param.param.name);
                         });

// A stand-in that answers like the computer player except where `tamper`
// gives another reply.
class TamperedPlayer : public GtpPlayer {
 public:
  using Tamper = std::function<std::optional<GtpReply>(const std::string& command)>;
  explicit TamperedPlayer(Tamper tamper) : honest_(Level::Amateur), tamper_(std::move(tamper)) {}
  // The tamper function sees each command first. A command it answers itself does not reach the
  // honest player, whose board then stays as it was; nullopt passes the command on.
  std::optional<GtpReply> send(const std::string& command) override {
    if (std::optional<GtpReply> reply = tamper_(command)) return reply;
    return honest_.send(command);
  }
  std::string problem() const override { return {}; }

 private:
  EnginePlayer honest_;
  Tamper tamper_;
};

struct FaultCase {
  const char* name;
  TamperedPlayer::Tamper tamper;
  // The whole text of the fault, compared for equality.
  const char* fault;
};

class RefereeFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RefereeFaultTest, EndsTheGameWithTheFault) {
  EnginePlayer honest(Level::Amateur);
  TamperedPlayer tampered(GetParam().tamper);
  const GameOutcome game = playRefereedGame({honest, "Morvo"}, {tampered, "Stand-in"});
  ASSERT_TRUE(game.fault.has_value());
  EXPECT_EQ(*game.fault, GetParam().fault);
}

// Says "no tampering" in the type of the other branch, which the conditional expressions below
// need.
std::optional<GtpReply> keep(const std::string&) { return std::nullopt; }

INSTANTIATE_TEST_SUITE_P(
    Faults, RefereeFaultTest,
    ::testing::Values(
        FaultCase{"IllegalMove",
                  [](const std::string& c) {
                    return c == "genmove white" ? std::optional<GtpReply>({true, "A1"}) : keep(c);
                  },
                  "Stand-in played A1 as white, an illegal move"},
        FaultCase{"PassWhileAbleToMove",
                  [](const std::string& c) {
                    return c == "genmove white" ? std::optional<GtpReply>({true, "PASS"}) : keep(c);
                  },
                  "Stand-in passed as white but can move"},
        FaultCase{"RefusesTheOtherMove",
                  [](const std::string& c) {
                    return c.starts_with("play black")
                               ? std::optional<GtpReply>({false, "illegal move"})
                               : keep(c);
                  },
                  "Stand-in refused 'play black D3': illegal move"},
        FaultCase{"TurnLineDisagrees",
                  [](const std::string& c) {
                    return c == "showboard" ? std::optional<GtpReply>({true, "Next move: White\n"})
                                            : keep(c);
                  },
                  "Stand-in's showboard says 'Next move: White' after the start, not 'Next "
                  "move: Black'"},
        FaultCase{
            "GarbledMove",
            [](const std::string& c) {
              return c == "genmove white" ? std::optional<GtpReply>({true, "Z\x01"}) : keep(c);
            },
            "Stand-in answered 'genmove white' with 'Z?'"}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

struct UnreadableBoard {
  const char* name;
  GtpReply showboard;
};

class UnreadableBoardTest : public ::testing::TestWithParam<UnreadableBoard> {};

// Engines draw their boards in formats of their own; where there is no turn
// line to compare, our rules referee alone and the game is played out.
TEST_P(UnreadableBoardTest, GoesOnWithOneNotice) {
  // A game between two honest players gives the transcript and score to compare with; an
  // unreadable board must change neither.
  EnginePlayer honestBlack(Level::Amateur);
  EnginePlayer honestWhite(Level::Amateur);
  const GameOutcome reference = playRefereedGame({honestBlack, "Morvo"}, {honestWhite, "Other"});
  EnginePlayer morvo(Level::Amateur);
  TamperedPlayer standIn([reply = GetParam().showboard](const std::string& c) {
    return c == "showboard" ? std::optional<GtpReply>(reply) : keep(c);
  });
  const GameOutcome game = playRefereedGame({morvo, "Morvo"}, {standIn, "Stand-in"});
  // The text after << is evaluated when the expectation fails, so the fault is read just when
  // there is one.
  EXPECT_FALSE(game.fault.has_value()) << *game.fault;
  EXPECT_EQ(game.transcript, reference.transcript);
  EXPECT_EQ(game.blackMinusWhite, reference.blackMinusWhite);
  // One notice for the whole game, not one for each time the board can't be read.
  ASSERT_EQ(game.notices.size(), 1u);
  EXPECT_TRUE(game.notices[0].starts_with("Stand-in's showboard has no turn line to read"))
      << game.notices[0];
}

// "Next move: X" has the right beginning but names neither Black nor White. That makes it
// unreadable, not a disagreement, unlike "Next move: White" at the start, which ends the game with
// a fault. A refused showboard is treated the same way.
INSTANTIATE_TEST_SUITE_P(
    Formats, UnreadableBoardTest,
    ::testing::Values(
        UnreadableBoard{"OtherDiagram",
                        {true,
                         "\n   A B C D E F G H\n 1 . . . . . . . . 1\n 4 . . . O X . . . 4\n"
                         "   A B C D E F G H\n black to play"}},
        UnreadableBoard{"TurnLineInOtherWords", {true, "Next move: X\n"}},
        UnreadableBoard{"Refused", {false, "unknown command"}}),
    [](const ::testing::TestParamInfo<UnreadableBoard>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace morvo::cli::testing
