#pragma once

// What every reader of outside text promises for any input whatever: it ends
// with the right exit status, a clear error or '?' reply, and output of the
// right form. Each check returns "" when the promise holds, else what broke.
//
// The end-to-end checks (checkGtp, checkSession, checkBest) run the commands
// with their searches; the reader checks read and validate the same input
// with every error path, without searching, and so take far more inputs a
// second.

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/board_snapshot.h"
#include "engine/game_text.h"
#include "engine/ggf_text.h"
#include "engine/position_text.h"
#include "engine/spoken_texts.h"
#include "tools/cli/best_command.h"
#include "tools/cli/gtp_command.h"
#include "tools/cli/gtp_engine.h"
#include "tools/cli/position_input.h"
#include "tools/cli/session_command.h"
#include "tools/cli/session_input.h"
#include "tools/cli/solve_input.h"

namespace morvo::cli::fuzz {

struct ReaderRun {
  int status;
  std::string out;
  std::string err;
};

template <typename Reader>
ReaderRun runReader(std::string_view input, Reader reader) {
  std::istringstream in{std::string(input)};
  std::ostringstream out;
  std::ostringstream err;
  const int status = reader(in, out, err);
  return {status, out.str(), err.str()};
}

inline bool everyLine(const std::string& text, bool (*good)(std::string_view)) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!good(line)) return false;
  }
  return text.empty() || text.back() == '\n';
}

// A failure is reported as "morvo-cli: line N: ...: 'TEXT'" on one line.
inline std::string checkStatusAndError(const ReaderRun& run) {
  if (run.status == 0) return run.err.empty() ? "" : "error output with status 0: " + run.err;
  if (run.status != 2) return "exit status " + std::to_string(run.status);
  const bool oneLine = run.err.find('\n') == run.err.size() - 1;
  if (!run.err.starts_with("morvo-cli: line ") || !oneLine || !run.err.ends_with("'\n")) {
    return "unclear error: " + run.err;
  }
  return "";
}

// Every reply is "=" or "?", an optional id, its text and an empty line.
inline std::string checkReplies(const std::string& out) {
  for (std::size_t start = 0; start < out.size();) {
    const std::size_t end = out.find("\n\n", start);
    if (end == std::string::npos) return "reply without its empty line: " + out.substr(start);
    if (out[start] != '=' && out[start] != '?') {
      return "reply not starting with = or ?: " + out.substr(start, end - start);
    }
    start = end + 2;
  }
  return "";
}

inline std::string checkGtpWith(std::string_view input, MoveChooser chooseMove) {
  const ReaderRun run =
      runReader(input, [chooseMove](std::istream& in, std::ostream& out, std::ostream&) {
        GtpEngine engine(Level::Amateur, chooseMove);
        serveGtp(engine, in, out);
        return 0;
      });
  return checkReplies(run.out);
}

// morvo-cli gtp as it runs, the level changed as the input says.
inline std::string checkGtp(std::string_view input) {
  const ReaderRun run =
      runReader(input, [](std::istream& in, std::ostream& out, std::ostream& err) {
        return runGtp({}, in, out, err);
      });
  if (run.status != 0 || !run.err.empty()) return "gtp failed: " + run.err;
  return checkReplies(run.out);
}

// The computer's move at the cheapest level, whatever level the input sets.
inline int amateurMove(const GtpBoard& board, Colour colour, Level) {
  return chooseComputerMove(board, colour, Level::Amateur);
}

inline std::string checkGtpAtAmateur(std::string_view input) {
  return checkGtpWith(input, amateurMove);
}

// A legal move without a search: the first in row order.
inline int firstLegalMove(const GtpBoard& board, Colour colour, Level) {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (board.isLegalMove(colour, squareIndex(row, col))) return squareIndex(row, col);
    }
  }
  return 0;
}

// The protocol, the board and every reply of the engine, genmove answered
// without a search.
inline std::string checkGtpReader(std::string_view input) {
  return checkGtpWith(input, firstLegalMove);
}

inline bool isStateLine(std::string_view line) {
  if (line.starts_with("message: ") || line.starts_with("transcript: ") ||
      line.starts_with("ggf: (;")) {
    return true;
  }
  if (line.starts_with("position: ")) return line.size() == 76;
  if (line.size() < 65 || line[64] != '|') return false;
  return line.substr(0, 64).find_first_not_of("XO+-") == std::string_view::npos;
}

// A hint's sentence, which the session prints in place of the state.
inline bool isHintLine(std::string_view line) {
  const std::string_view hint = kSpokenHintFormat;
  return line.starts_with(hint.substr(0, hint.find("%s"))) || line == kSpokenNoHint;
}

inline std::string checkSession(std::string_view input) {
  const ReaderRun run = runReader(input, runSession);
  if (std::string problem = checkStatusAndError(run); !problem.empty()) return problem;
  const auto isAnswerLine = [](std::string_view line) {
    return isStateLine(line) || isHintLine(line);
  };
  return everyLine(run.out, isAnswerLine) ? "" : "bad line in: " + run.out;
}

// Each command the session reader takes, as a line of its own.
inline ReaderRun readSession(std::string_view input) {
  return runReader(input, [](std::istream& in, std::ostream& out, std::ostream& err) {
    return readSessionCommands(in, err, [&out](const SessionCommand& command) {
      if (const auto* level = std::get_if<Level>(&command)) {
        out << "level " << levelKeyword(*level) << '\n';
        return;
      }
      if (std::holds_alternative<PlayedGame>(command)) {
        out << "load\n";
        return;
      }
      if (std::holds_alternative<TranscriptRequest>(command)) {
        out << "transcript\n";
        return;
      }
      const PlayerCommand& player = std::get<PlayerCommand>(command);
      out << (player.kind == PlayerCommand::Kind::Cell ? squareName(player.square) : "-") << '\n';
    });
  });
}

inline bool isSessionCommandLine(std::string_view line) {
  const bool square =
      line.size() == 2 && line[0] >= 'a' && line[0] <= 'h' && line[1] >= '1' && line[1] <= '8';
  return square || line == "-" || line == "load" || line == "transcript" ||
         (line.starts_with("level ") && levelFromKeyword(line.substr(6)));
}

inline std::string checkSessionReader(std::string_view input) {
  const ReaderRun run = readSession(input);
  if (std::string problem = checkStatusAndError(run); !problem.empty()) return problem;
  return everyLine(run.out, isSessionCommandLine) ? "" : "bad command in: " + run.out;
}

// Whether the session's commands set a level other than the cheapest.
inline bool setsCostlierLevel(std::string_view input) {
  bool costlier = false;
  std::istringstream in{std::string(input)};
  std::ostringstream err;
  readSessionCommands(in, err, [&costlier](const SessionCommand& command) {
    const auto* level = std::get_if<Level>(&command);
    costlier = costlier || (level && *level != Level::Amateur);
  });
  return costlier;
}

// The session with its searches, for the inputs that keep the cheapest
// level; an input that sets another one is only read.
inline std::string checkSessionAtAmateur(std::string_view input) {
  return setsCostlierLevel(input) ? checkSessionReader(input) : checkSession(input);
}

inline bool isMoveLine(std::string_view line) {
  return line == "pass" ||
         (line.size() == 2 && line[0] >= 'a' && line[0] <= 'h' && line[1] >= '1' && line[1] <= '8');
}

inline std::string checkBest(std::string_view input) {
  const ReaderRun run =
      runReader(input, [](std::istream& in, std::ostream& out, std::ostream& err) {
        const std::string_view level = "amateur";
        return runBest(std::span<const std::string_view>(&level, 1), in, out, err);
      });
  if (std::string problem = checkStatusAndError(run); !problem.empty()) return problem;
  return everyLine(run.out, isMoveLine) ? "" : "bad move line in: " + run.out;
}

// Each board the position reader takes, in the position notation.
inline bool isReadBoard(std::string_view line) {
  return line.size() == kBoardSquares && line.find_first_not_of("XO-") == std::string_view::npos &&
         kBoardSquares - std::count(line.begin(), line.end(), '-') >= 4;
}

inline std::string checkPositionReader(std::string_view input) {
  const ReaderRun run =
      runReader(input, [](std::istream& in, std::ostream& out, std::ostream& err) {
        // A record just read has no hints marked: its snapshot shows the board alone.
        return readPositions(
            in, err, [&out](GameRecord& rec) { out << shownBoardText(snapshotOf(rec)) << '\n'; });
      });
  if (std::string problem = checkStatusAndError(run); !problem.empty()) return problem;
  return everyLine(run.out, isReadBoard) ? "" : "bad board in: " + run.out;
}

// The game text reader: a game or a one-line reason, and a game read the
// same once written out, as a transcript and in GGF, and read again.
inline std::string checkGameTextReader(std::string_view input) {
  const GameTextRead read = readGameText(input);
  if (!read.game) {
    const bool clear = !read.error.empty() && read.error.find('\n') == std::string::npos;
    return clear ? "" : "unclear error: " + read.error;
  }
  if (!read.error.empty()) return "a game and an error: " + read.error;
  const std::string written = gameText(*read.game);
  const GameTextRead again = readGameText(written);
  if (!again.game) return "written game not read back: " + written + ": " + again.error;
  if (gameText(*again.game) != written) return "game changed once written and read: " + written;
  const std::string ggf = ggfText(*read.game);
  if (readGameText(ggf).game != read.game) return "game changed once written in GGF: " + ggf;
  return "";
}

// The board solve's reader hands on, the side to move's discs as X.
inline std::string solverBoardText(SolverBoard board) {
  std::string text(kBoardSquares, '-');
  for (int bit = 0; bit < kBoardSquares; ++bit) {
    const std::uint64_t square = std::uint64_t{1} << bit;
    if (board.mover & board.opponent & square) return "both sides on one square";
    if (board.mover & square) text[bit] = 'X';
    if (board.opponent & square) text[bit] = 'O';
  }
  return text;
}

inline bool isSolverBoardLine(std::string_view line) {
  return line.size() == kBoardSquares && line.find_first_not_of("XO-") == std::string_view::npos;
}

// Each error is one line "morvo-cli: line N: ...: 'TEXT'", the lines after
// it still read, and the status 2 exactly when there was one.
inline std::string checkSolveReader(std::string_view input) {
  const ReaderRun run =
      runReader(input, [](std::istream& in, std::ostream& out, std::ostream& err) {
        return readSolvePositions(in, err, [&out](SolverBoard board, int) {
          out << solverBoardText(board) << '\n';
          return true;
        });
      });
  if (run.status != 0 && run.status != 2) return "exit status " + std::to_string(run.status);
  if ((run.status == 0) != run.err.empty()) return "status and errors disagree: " + run.err;
  std::istringstream errors(run.err);
  for (std::string line; std::getline(errors, line);) {
    if (!line.starts_with("morvo-cli: line ") || !line.ends_with("'")) {
      return "unclear error: " + line;
    }
  }
  return everyLine(run.out, isSolverBoardLine) ? "" : "bad board in: " + run.out;
}

}  // namespace morvo::cli::fuzz
