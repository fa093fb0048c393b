/*
 * Checks that game texts are read into a start, a list of moves and a side to move, and that a
 * game written out reads back as the same game. Good texts go through readGood and are compared as
 * whole games or by the board their replay leads to; bad ones are compared by their exact error.
 * Random games supply the passes, which few fixed openings contain. The last tests check the rule
 * that refuses boards no game can reach, by playing out the possible short games.
 */
#include "engine/game_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/board_reachability.h"
#include "engine/move_play.h"
#include "engine/position_line.h"
#include "engine/position_text.h"
#include "tests/support/board_fixtures.h"

namespace morvo {
namespace {

using test::kStartBoard;
using test::square;

// Two characters a move, so move i, counted from 0, is substr(2 * i, 2), and the first ten
// characters are five moves.
constexpr std::string_view kOpening = "f5d6c3d3c4f4";

// Drops the sides, so that two games with the colours exchanged can be compared by where they were
// played.
std::vector<int> squaresOf(const PlayedGame& game) {
  std::vector<int> squares;
  for (const PlayedMove& move : game.moves) squares.push_back(move.square);
  return squares;
}

PlayedGame readGood(std::string_view text) {
  const GameTextRead read = readGameText(text);
  // ASSERT_TRUE would not compile in a function that returns a value. The failure is noted here
  // and an empty game returned, so the caller can go on without reading an absent one.
  EXPECT_TRUE(read.game.has_value()) << text << ": " << read.error;
  return read.game.value_or(PlayedGame{});
}

std::string boardAfter(const PlayedGame& game) {
  // The record may start zeroed, as replayGame sets up the game's start board before the moves.
  GameRecord rec{};
  replayGame(game, rec);
  return boardText(rec);
}

struct FormCase {
  const char* name;
  std::string_view text;
};

class TranscriptFormTest : public ::testing::TestWithParam<FormCase> {};

// The forms other programs copy games in all read as the same game.
TEST_P(TranscriptFormTest, ReadsAsTheSameGame) {
  const PlayedGame plain = readGood(kOpening);
  EXPECT_EQ(readGood(GetParam().text), plain);
}

// A number before a move is not held to be that move's place: in NumberedPairs "3." stands before
// the fifth and sixth moves, in NumberedMoves before the third.
INSTANTIATE_TEST_SUITE_P(
    Forms, TranscriptFormTest,
    ::testing::Values(FormCase{"UpperCase", "F5D6C3D3C4F4"},
                      FormCase{"Blanks", " f5 d6\tc3 d3\n c4 f4 \r\n"},
                      FormCase{"Commas", "f5, d6, c3, d3, c4, f4"},
                      FormCase{"NumberedPairs", "1. f5 d6 2. c3 d3 3. c4 f4"},
                      FormCase{"NumberedMoves", "1.F5 2.D6 3.C3 4.D3 5.C4 6.F4"},
                      FormCase{"NumberedLines", "1) f5\n2) d6\n3) c3\n4) d3\n5) c4\n6) f4\n"},
                      FormCase{"Dashes", "f5-d6-c3-d3-c4-f4"}),
    [](const auto& param) { return param.param.name; });

TEST(GameText, ReadsTheMovesInOrderDarkFirst) {
  const PlayedGame game = readGood(kOpening);
  EXPECT_EQ(game.firstToMove, CELL_HUMAN);
  ASSERT_EQ(game.moves.size(), 6u);
  const int sides[] = {CELL_HUMAN, CELL_COMPUTER};
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    EXPECT_EQ(game.moves[i].side, sides[i % 2]) << i;
    EXPECT_EQ(squareName(game.moves[i].square), kOpening.substr(2 * i, 2));
  }
  EXPECT_EQ(gameText(game), kOpening);
  EXPECT_EQ(openingOf(game), GameOpening::Standard);
}

struct BadCase {
  const char* name;
  // A std::string and not a C string, because the Binary case holds a zero byte that would end the
  // text early. Its length is therefore given by hand.
  std::string text;
  std::string error;
};

class BadGameTextTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadGameTextTest, IsRefusedWithItsReason) {
  const GameTextRead read = readGameText(GetParam().text);
  EXPECT_FALSE(read.game.has_value());
  EXPECT_EQ(read.error, GetParam().error);
}

// Has no light disc, yet is a board a game can end on; the reachability test below relies on that.
const std::string kFullDark(64, 'X');

// Characters are counted from 1: after 64 squares and a blank, the 'Z' of BadSide is character 66,
// and after 64 squares and " X\n" the second board begins at 68. A byte that cannot be printed is
// shown as '?'. In EmptyCentre the 27 leading dashes are three rows and a to c of row 4, which
// makes the next one d4. WipedOutTooSoon has five discs, so it stands at move 5 - 4 = 1.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BadGameTextTest,
    ::testing::Values(
        BadCase{"IllegalForLight", "f5 a1", "move 2, a1: not a legal move for light"},
        BadCase{"IllegalForDark", "f5d6c3d3c4f4 h8", "move 7, h8: not a legal move for dark"},
        BadCase{"OccupiedSquare", "f5f5", "move 2, f5: not a legal move for light"},
        BadCase{"PassWithAMove", "f5 pass", "pass after move 1: light has a legal move"},
        BadCase{"NotASquare", "f5 i9",
                "character 4, 'i': not a square (a1 to h8), a pass or "
                "a move number"},
        BadCase{"Binary", std::string("f5\0\x7f", 4),
                "character 3, '?': not a square (a1 to h8), a pass or a move number"},
        BadCase{"Empty", " \n ", "no moves and no position"},
        BadCase{"TooLong", std::string(kMaxGameTextLength + 1, ' '),
                "a text of 16385 characters, more than the 16384 a game is read from"},
        BadCase{"SixtyFiveSquares", std::string(kStartBoard) + "- X",
                "character 1, '-': a board of 65 squares, not 64 (X, O and -)"},
        BadCase{"SixtyThreeSquares", std::string(kStartBoard.substr(1)) + " X",
                "character 1, '-': a board of 63 squares, not 64 (X, O and -)"},
        BadCase{"BadSide", std::string(kStartBoard) + " Z",
                "character 66, 'Z': not a square (a1 to h8), a pass or a move number"},
        BadCase{"MovesAroundBoard", std::string("f5 ") + std::string(kStartBoard) + " X d6",
                "moves both before and after the position"},
        BadCase{"TwoBoards", std::string(kStartBoard) + " X\n" + std::string(kStartBoard),
                "character 68, '-': a second position"},
        BadCase{"IllegalAfterBoard", std::string(kStartBoard) + " X; start\nf5 f5",
                "move 2, f5: not a legal move for light"},
        BadCase{"EmptyCentre", std::string(27, '-') + "-X------XO" + std::string(27, '-') + " X",
                "the centre square d4 is empty, but it holds a disc in every game"},
        BadCase{"CutOffDisc", std::string("X") + std::string(kStartBoard.substr(1)) + " O",
                "the disc on a1 touches no disc joined to the centre"},
        BadCase{"WipedOutTooSoon", std::string(27, '-') + "XX------XXX" + std::string(26, '-'),
                "a side has no discs at move 1, but no game loses all its discs before move 9"},
        BadCase{"MovesMissTheBoard", std::string("f5 ") + std::string(kStartBoard) + " O",
                "the moves do not lead to the position given after them"}),
    [](const auto& param) { return param.param.name; });

// A random game that has a pass in it, as a list of squares (0 for a pass).
std::vector<PlayedMove> gameWithAPass(unsigned& seed) {
  // The seed belongs to the caller and is left at the one that gave the game, so the caller must
  // advance it to get another.
  for (;; ++seed) {
    std::mt19937 random(seed);
    GameRecord rec{};
    std::ranges::copy(standardStartGame().startBoard, rec.board);
    std::vector<PlayedMove> moves;
    int side = CELL_HUMAN;
    // Counts passes in a row: a move sets it back to 0, and two together end the game.
    for (int passes = 0; passes < 2;) {
      std::vector<int> legal;
      // A square's number is ten times its row plus its column plus 1, so a1 is 12 and h8 is 89.
      // The range also runs over numbers between the rows, such as 20 and 21 between h1 and a2,
      // which are no squares.
      for (int s = 12; s <= 89; ++s) {
        if (rec.board[s] == CELL_EMPTY && tryMove(rec, s, side) > 0) legal.push_back(s);
      }
      if (legal.empty()) {
        moves.push_back({side, 0});
        ++passes;
      } else {
        const int s =
            legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
        // tryMove is asked again for the chosen square because it leaves its list of turned discs
        // in rec.flips, and the scan above went on to other squares after this one.
        playMove(rec, s, side, rec.flips, tryMove(rec, s, side));
        moves.push_back({side, s});
        passes = 0;
      }
      side = opponentOf(side);
    }
    moves.resize(moves.size() - 2);  // the two passes that ended it
    // With the closing passes gone, a 0 still in the list is a pass with play after it. Without
    // the cut each finished game would qualify.
    if (std::ranges::any_of(moves, [](const PlayedMove& m) { return m.square == 0; })) return moves;
  }
}

// Where a side has no move its pass is taken, written or not; the game read
// has the pass in its place, and is written back without it.
TEST(GameText, TakesAPassOnlyWhereTheSideHasNoMove) {
  unsigned seed = 1;
  for (int games = 0; games < 5; ++games, ++seed) {
    const std::vector<PlayedMove> moves = gameWithAPass(seed);
    std::vector<int> squares;
    std::string written;
    for (const PlayedMove& m : moves) {
      squares.push_back(m.square);
      written += m.square == 0 ? std::string(" pass ") : squareName(m.square);
    }
    // Written without its passes, the text reads back as the full list, so the reader has to find
    // from the board where a side could not move.
    const PlayedGame passesLeftOut = readGood(transcriptText(squares));
    EXPECT_EQ(passesLeftOut.moves, moves) << seed;
    EXPECT_EQ(readGood(written), passesLeftOut) << written;
    EXPECT_EQ(gameText(passesLeftOut), transcriptText(squares));
  }
}

// A game the computer opened is written as its transcript, which other
// programs read as the same game with the colours exchanged (the computer's
// discs stand where the first mover's stand at the standard start), and the
// position line, with which it reads back as the same game.
TEST(GameText, AGameTheComputerOpenedReadsBackAsTheSameGame) {
  PlayedGame opened = computerOpenedGame();
  for (std::size_t i = 0; i < 5; ++i) {
    // The computer takes the first, third and fifth moves, which leaves the human to move and
    // gives the " X" expected of the position line below.
    const int side = i % 2 == 0 ? CELL_COMPUTER : CELL_HUMAN;
    opened.moves.push_back({side, square(kOpening.substr(2 * i, 2))});
  }
  const GameTextParts parts = gameTextParts(opened);
  ASSERT_TRUE(parts.transcript && parts.positionLine);
  EXPECT_EQ(*parts.transcript, kOpening.substr(0, 10));
  EXPECT_EQ(readGood(gameText(opened)), opened);
  EXPECT_EQ(readGood(*parts.transcript + " " + *parts.positionLine), opened);

  const PlayedGame asOthersReadIt = readGood(*parts.transcript);
  EXPECT_EQ(squaresOf(asOthersReadIt), squaresOf(opened));
  GameRecord exchanged{};
  replayGame(asOthersReadIt, exchanged);
  // Read by others, the first mover is dark. Exchanging the colours of the final board must
  // therefore give the board of the game the computer opened.
  exchangeColours(exchanged);
  EXPECT_EQ(boardText(exchanged), boardAfter(opened));
  EXPECT_EQ(*parts.positionLine, boardAfter(opened) + " X");
}

TEST(GameText, APositionLineAloneStartsAGameThere) {
  const std::string board = "-------------------O-------OO------OX---------------------------";
  // What follows the ';' is passed over, so a comment does not count as moves.
  const PlayedGame game = readGood(board + " X; a comment");
  EXPECT_EQ(openingOf(game), GameOpening::FromPosition);
  EXPECT_EQ(game.firstToMove, CELL_HUMAN);
  EXPECT_TRUE(game.moves.empty());
  EXPECT_EQ(boardAfter(game), board);
  EXPECT_EQ(gameText(game), board + " X");
  EXPECT_EQ(readGood(board).firstToMove, CELL_COMPUTER) << "without a side, Morvo is to move";
  // The standard start given as a position is recognised as such and does not count as a game from
  // a position.
  EXPECT_EQ(openingOf(readGood(std::string(kStartBoard) + " X")), GameOpening::Standard);
}

// A game begun from a position is written as that position and the moves
// since, which read back as the same game even where the board they lead to
// is one no game reaches: here dark takes light's only disc at move 2.
TEST(GameText, AGameFromAPositionIsWrittenAsItsStartAndTheMovesSince) {
  const std::string start = std::string(24, '-') + "---XXO-----XX---" + std::string(24, '-');
  const PlayedGame game = readGood(start + " X\ng4");
  EXPECT_EQ(openingOf(game), GameOpening::FromPosition);
  ASSERT_EQ(game.moves.size(), 1u);
  EXPECT_EQ(gameText(game), start + " X\ng4");
  EXPECT_EQ(readGood(gameText(game)), game);
  EXPECT_EQ(readGood(start + " X g4"), game) << "on one line too";
  // Given alone, the final board is refused: it has six dark discs and no light one, which puts it
  // at move 6 - 4 = 2, before move 9.
  EXPECT_FALSE(readGameText(boardAfter(game) + " O").game);
}

TEST(GameText, MovesAndAPositionMustAgreeOnTheSideToMove) {
  // After two moves dark is to move, so the same board agrees with " X" and contradicts " O".
  const std::string board = boardAfter(readGood("f5d6"));
  EXPECT_EQ(readGood(std::string("f5d6 ") + board + " X"), readGood("f5d6"));
  EXPECT_EQ(readGameText(std::string("f5d6 ") + board + " O").error,
            "the position gives light to move, but after the moves dark has a legal move");
}

// Every game of up to `movesLeft` more moves, each leaf checked: the number
// of games that leave a side without discs.
int countWipeOuts(GameRecord& rec, int side, int movesLeft, bool passed) {
  // Counted on a copy, because countDiscs writes its totals into the record it is given.
  GameRecord counted = rec;
  countDiscs(counted);
  // Looked at before movesLeft, so a side wiped out by the very last move still counts.
  if (counted.humanDiscs == 0 || counted.computerDiscs == 0) return 1;
  if (movesLeft == 0) return 0;
  int wipeOuts = 0;
  bool moved = false;
  for (int s = 12; s <= 89; ++s) {
    const int turned = tryMove(rec, s, side);
    if (turned == 0) continue;
    moved = true;
    // Deeper calls overwrite rec.flips, and takeBackMove needs the list this move was played with.
    // The copy keeps entry 0 as well: for 2 turned discs it holds 3 entries.
    std::vector<int> flips(rec.flips, rec.flips + 1 + turned);
    playMove(rec, s, side, flips.data(), turned);
    wipeOuts += countWipeOuts(rec, opponentOf(side), movesLeft - 1, false);
    takeBackMove(rec, s, side, flips.data(), turned);
  }
  // A pass uses up no move. The flag stops the recursion when the other side cannot move either,
  // and such a finished game adds nothing.
  if (!moved && !passed) wipeOuts += countWipeOuts(rec, opponentOf(side), movesLeft, true);
  return wipeOuts;
}

// No game leaves a side without discs sooner, so refusing such boards
// refuses no game; and some game does at that move.
TEST(BoardReachability, NoGameLosesAllItsDiscsSoonerThanItSays) {
  GameRecord rec{};
  std::ranges::copy(standardStartGame().startBoard, rec.board);
  // The two calls together fix the constant exactly: no wipe-out one move earlier, at least one at
  // that move. The record can serve both, since each move tried is taken back.
  EXPECT_EQ(countWipeOuts(rec, CELL_HUMAN, kFewestMovesToWipeOut - 1, false), 0);
  EXPECT_GT(countWipeOuts(rec, CELL_HUMAN, kFewestMovesToWipeOut, false), 0);
}

TEST(BoardReachability, TakesTheBoardsOfRealGames) {
  EXPECT_EQ(unreachableBoardReason(test::recordWithBoard(kStartBoard)), std::nullopt);
  // All 64 discs are dark, but 64 - 4 = 60 moves is far past the earliest possible wipe-out.
  EXPECT_EQ(unreachableBoardReason(test::recordWithBoard(kFullDark)), std::nullopt);
  GameRecord rec{};
  replayGame(readGood(kOpening), rec);
  EXPECT_EQ(unreachableBoardReason(rec), std::nullopt);
}

}  // namespace
}  // namespace morvo
