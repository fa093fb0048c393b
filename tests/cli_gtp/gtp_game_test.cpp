#include <gtest/gtest.h>

#include <sstream>

#include "engine/position_text.h"
#include "gtp_session.h"
#include "tools/cli/best_command.h"
#include "tools/cli/gtp_engine.h"
#include "tools/cli/gtp_text.h"
#include "tools/cli/session_command.h"

namespace morvo::cli::testing {
namespace {

// The board in the session's notation: 'X' black (the player's dark discs),
// 'O' white, '-' empty.
std::string boardLine(const GtpBoard& board) {
  std::string text;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const int cell = board.cell(squareIndex(row, col));
      text += cell == CELL_HUMAN ? 'X' : cell == CELL_COMPUTER ? 'O' : '-';
    }
  }
  return text;
}

std::vector<int> legalMoves(const GtpBoard& board, Colour colour) {
  std::vector<int> squares;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (board.isLegalMove(colour, squareIndex(row, col)))
        squares.push_back(squareIndex(row, col));
    }
  }
  return squares;
}

// The engine, followed on a board of the test's own that takes every move
// the engine is told or plays, as a controller keeps the game.
struct FollowedEngine {
  explicit FollowedEngine(Level level) : engine(level) {}

  std::string play(Colour colour, const std::string& move) {
    const std::string reply = engine.executeLine("play " + colourName(colour) + " " + move);
    if (reply == "=\n\n") follow(colour, move);
    return reply;
  }
  std::string genmove(Colour colour) {
    const std::string reply = engine.executeLine("genmove " + colourName(colour));
    if (reply.starts_with("= ")) follow(colour, reply.substr(2, reply.find('\n') - 2));
    return reply;
  }

  GtpEngine engine;
  GtpBoard board;

 private:
  void follow(Colour colour, const std::string& move) {
    const bool followed =
        move == "pass" ? board.pass(colour) : board.play(colour, parseVertex(move).value_or(0));
    EXPECT_TRUE(followed) << colourName(colour) << " " << move;
  }
};

// The boards that the session shows after start-up and after each command.
std::vector<std::string> sessionBoards(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runSession(in, out, err), 0) << err.str();
  std::vector<std::string> boards;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    // Text after the 64 cells is cut off, and '+' becomes '-' because boardLine has no such sign.
    std::string board = line.substr(0, 64);
    for (char& c : board) c = c == '+' ? '-' : c;
    boards.push_back(board);
  }
  return boards;
}

// Black plays a legal square picked by a fixed rule (one that leaves Black
// without a move several times), White is the computer. Through the session
// the player taps the same squares, and Pass where the computer moves twice
// running; the computer must answer with the same moves.
TEST(GtpGame, PlaysTheSameGameAsTheSession) {
  FollowedEngine game(Level::Amateur);
  std::string sessionInput;
  std::vector<std::string> expectedBoards = {boardLine(game.board)};
  bool whiteMovedLast = false;
  std::size_t blackMoves = 0;
  while (const std::optional<Colour> side = game.board.sideToMove()) {
    if (*side == Colour::Black) {
      const std::vector<int> legal = legalMoves(game.board, Colour::Black);
      const std::string square = squareName(legal[4 * blackMoves++ % legal.size()]);
      ASSERT_EQ(game.play(Colour::Black, square), "=\n\n");
      sessionInput += square + "\n";
      whiteMovedLast = false;
    } else {
      if (whiteMovedLast) sessionInput += "pass\n";
      const std::string reply = game.genmove(Colour::White);
      ASSERT_EQ(reply[0], '=') << reply;
      whiteMovedLast = true;
    }
    const std::optional<Colour> next = game.board.sideToMove();
    if (next != Colour::White || whiteMovedLast) expectedBoards.push_back(boardLine(game.board));
  }
  EXPECT_EQ(game.engine.executeLine("showboard").substr(0, 13), "= Game ended\n");
  EXPECT_NE(sessionInput.find("pass\n"), std::string::npos) << sessionInput;
  EXPECT_EQ(sessionBoards(sessionInput), expectedBoards) << sessionInput;
}

// A game (from an independent playout) in which each side has to pass once.
constexpr const char* kGameWithPasses =
    "f5 f6 d3 g5 h5 h4 g7 h6 pass c5 c6 f8 b6 f7 g6 f4 e6 b5 h8 c2 g4 c7 e8 e7 b1 c4 f3 g3 g8 "
    "a6 h3 e2 d6 e3 f2 g2 b3 h2 f1 d7 a4 c3 d2 b7 c8 a3 a5 b8 a8 h7 g1 b4 a7 d1 h1 pass a2";

TEST(GtpGame, PassesOnBothSidesAndUndoesBackToTheStart) {
  GtpEngine engine(Level::Amateur);
  const std::string startBoard = engine.executeLine("showboard");
  std::istringstream moves(kGameWithPasses);
  Colour colour = Colour::Black;
  int played = 0;
  int passes = 0;
  // The colour changes with each word, passes included, and the continue below still runs this
  // step. Without the passes in the text, the moves after them would be played for the wrong side.
  for (std::string move; moves >> move; ++played, colour = otherColour(colour)) {
    const std::string name = colourName(colour);
    if (move != "pass") {
      ASSERT_EQ(engine.executeLine("play " + name + " " + move), "=\n\n") << move;
      continue;
    }
    const std::string other = colourName(otherColour(colour));
    // The engine names the side that can move even before the pass is sent. That side may not
    // pass, while the side without a move may.
    EXPECT_EQ(engine.executeLine("showboard").substr(0, 18), "= Next move: " + other);
    EXPECT_EQ(engine.executeLine("play " + other + " pass"), "? illegal move\n\n");
    // The counter is raised here, so the two lines below see 1 for the first pass and 2 for the
    // second. Black's pass goes in through play and gets an empty reply; White's is asked for with
    // genmove, which answers pass.
    const char* command = passes++ == 0 ? "play " : "genmove ";
    const char* reply = passes == 1 ? "=\n\n" : "= pass\n\n";
    EXPECT_EQ(engine.executeLine(command + name + (passes == 1 ? " pass" : "")), reply);
  }
  EXPECT_EQ(passes, 2);
  for (int i = 0; i < played; ++i) ASSERT_EQ(engine.executeLine("undo"), "=\n\n") << i;
  EXPECT_EQ(engine.executeLine("undo"), "? cannot undo\n\n");
  EXPECT_EQ(engine.executeLine("showboard"), startBoard);
}

// Passes accepted after the game has ended cost no memory, however many a
// controller sends, and each is still undone on its own.
TEST(GtpGame, PassesAfterTheEndStoreNothingAndUndoOneByOne) {
  FollowedEngine game(Level::Amateur);
  GtpEngine& engine = game.engine;
  std::string beforeLastMove;
  std::size_t movesPlayed = 0;
  while (const std::optional<Colour> side = game.board.sideToMove()) {
    beforeLastMove = engine.executeLine("showboard");
    ASSERT_EQ(game.genmove(*side).substr(0, 2), "= ");
    ++movesPlayed;
  }
  const std::string endBoard = engine.executeLine("showboard");
  constexpr int kPasses = 5000;
  for (int i = 0; i < kPasses; ++i) {
    ASSERT_EQ(i % 2 == 0 ? game.play(Colour::Black, "pass") : game.genmove(Colour::White),
              i % 2 == 0 ? "=\n\n" : "= pass\n\n");
  }
  EXPECT_EQ(game.board.storedPositions(), movesPlayed);
  for (int i = 0; i < kPasses; ++i) ASSERT_EQ(engine.executeLine("undo"), "=\n\n") << i;
  EXPECT_EQ(engine.executeLine("showboard"), endBoard);
  EXPECT_EQ(engine.executeLine("undo"), "=\n\n");
  EXPECT_EQ(engine.executeLine("showboard"), beforeLastMove);
}

// The move that best gives for the board as the computer sees it: its own
// discs 'O', the other side's 'X'.
std::string bestMoveFor(const GtpBoard& board, Colour colour) {
  std::string line = boardLine(board);
  if (colour == Colour::Black) {
    // Both signs are swapped in one conditional; two replacements in turn would merge the colours.
    for (char& c : line) c = c == 'X' ? 'O' : c == 'O' ? 'X' : c;
  }
  std::istringstream in(line + "\n");
  std::ostringstream out;
  std::ostringstream err;
  const std::string_view level = "amateur";
  EXPECT_EQ(runBest(std::span<const std::string_view>(&level, 1), in, out, err), 0) << err.str();
  std::string move = out.str().substr(0, out.str().find('\n'));
  // The name is read into a square and written again so that it has the form genmove uses; a pass
  // is the same word in both.
  return move == "pass" ? move : vertexName(*squareFromName(move));
}

TEST(GtpGame, EitherColourPlaysTheMoveThatBestChooses) {
  FollowedEngine game(Level::Amateur);
  int moves = 0;
  while (const std::optional<Colour> side = game.board.sideToMove()) {
    const std::string expected = bestMoveFor(game.board, *side);
    ASSERT_EQ(game.genmove(*side), "= " + expected + "\n\n") << "move " << moves;
    ++moves;
  }
  EXPECT_GE(moves, 50);
}

TEST(GtpGame, SelfPlayEndsWithPassesAndAFinalScore) {
  std::string input = "morvo-level expert\n";
  for (int i = 0; i < 40; ++i) input += "genmove b\ngenmove w\n";
  input += "showboard\nfinal_score\n";
  const std::vector<std::string> replies = splitReplies(runGtpOn(input).out);
  // Index 0 answers the level, 1 to 80 the genmove commands, 81 the board and 82 the score. The
  // board has room for 60 moves after the four starting discs, so 80 requests leave some over for
  // passes.
  ASSERT_EQ(replies.size(), 83u);
  int moves = 0;
  for (std::size_t i = 1; i < 81; ++i) {
    ASSERT_EQ(replies[i][0], '=') << replies[i];
    moves += replies[i] != "= pass";
  }
  const std::string& board = replies[81];
  EXPECT_EQ(board.substr(0, 12), "= Game ended");
  const auto count = [&board](char c) {
    return static_cast<int>(std::count(board.begin(), board.end(), c));
  };
  // A move adds one disc to the four at the start, and turning discs leaves the sum as it is. The
  // heading has no X, O or '.', so counting over the whole reply is exact.
  EXPECT_EQ(count('X') + count('O'), moves + 4);
  const int black = count('X');
  const int white = count('O');
  const int empty = count('.');
  // Empty squares go to the winner: 40 black, 20 white and 4 empty give B+24.
  const std::string expected = black > white   ? "= B+" + std::to_string(black - white + empty)
                               : black < white ? "= W+" + std::to_string(white - black + empty)
                                               : "= 0";
  EXPECT_EQ(replies[82], expected);
}

}  // namespace
}  // namespace morvo::cli::testing
