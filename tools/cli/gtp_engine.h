#pragma once

#include <span>
#include <string>

#include "computer_move.h"
#include "engine/levels.h"
#include "gtp_board.h"
#include "gtp_protocol.h"

namespace morvo::cli {

struct GtpReply {
  bool success;
  std::string text;
};

// The computer player as a GTP engine: the game's board and the commands
// that an Othello controller sends. Each command either succeeds or, with an
// error reply, changes nothing.
class GtpEngine {
 public:
  explicit GtpEngine(Level level, MoveChooser chooseMove = chooseComputerMove)
      : level_(level), chooseMove_(chooseMove) {}

  GtpReply execute(const GtpCommand& command);
  // The reply to a command line, formatted; empty for a line without a command.
  std::string executeLine(std::string_view line);

  bool quitRequested() const { return quitRequested_; }

 private:
  using Arguments = std::span<const std::string>;
  using Handler = GtpReply (GtpEngine::*)(Arguments);
  struct CommandEntry {
    const char* name;
    Handler handler;
  };
  static const CommandEntry kCommands[];
  static const CommandEntry* findCommand(std::string_view name);

  GtpReply protocolVersion(Arguments);
  GtpReply name(Arguments);
  GtpReply version(Arguments);
  GtpReply knownCommand(Arguments arguments);
  GtpReply listCommands(Arguments);
  GtpReply quit(Arguments);
  GtpReply boardsize(Arguments arguments);
  GtpReply clearBoard(Arguments);
  GtpReply komi(Arguments arguments);
  GtpReply timeSettings(Arguments arguments);
  GtpReply timeLeft(Arguments arguments);
  GtpReply play(Arguments arguments);
  GtpReply genmove(Arguments arguments);
  GtpReply undo(Arguments);
  GtpReply showboard(Arguments);
  GtpReply finalScore(Arguments);
  GtpReply listGames(Arguments);
  GtpReply setGame(Arguments arguments);
  GtpReply setLevel(Arguments arguments);

  GtpBoard board_;
  Level level_;
  MoveChooser chooseMove_;
  bool quitRequested_ = false;
};

}  // namespace morvo::cli
