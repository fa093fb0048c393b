#include "match_game.h"

#include <chrono>

#include "command_input.h"
#include "engine/position_text.h"
#include "gtp_text.h"

namespace morvo::cli {

namespace {

// What went wrong in a step of the game, if anything.
using Fault = std::optional<std::string>;

class Referee {
 public:
  Referee(const MatchSide& black, const MatchSide& white) : black_(black), white_(white) {}

  GameOutcome play() {
    for (const MatchSide* side : {&black_, &white_}) {
      if ((outcome_.fault = expectSuccess(*side, "boardsize 8"))) return outcome_;
      if ((outcome_.fault = expectSuccess(*side, "clear_board"))) return outcome_;
    }
    if ((outcome_.fault = checkTurnLines())) return outcome_;
    while (const std::optional<Colour> colour = board_.sideToMove()) {
      if ((outcome_.fault = playOneMove(*colour))) return outcome_;
      if ((outcome_.fault = checkTurnLines())) return outcome_;
    }
    outcome_.blackMinusWhite = finalDiscDifference(board_);
    return outcome_;
  }

 private:
  const MatchSide& sideOf(Colour colour) const { return colour == Colour::Black ? black_ : white_; }

  std::optional<GtpReply> ask(const MatchSide& side, const std::string& command, Fault& fault) {
    std::optional<GtpReply> reply = side.player.send(command);
    if (!reply) fault = side.name + " gave no reply to '" + command + "': " + side.player.problem();
    return reply;
  }

  Fault expectSuccess(const MatchSide& side, const std::string& command) {
    Fault fault;
    const std::optional<GtpReply> reply = ask(side, command, fault);
    if (reply && !reply->success) {
      fault = side.name + " refused '" + command + "': " + printable(reply->text);
    }
    return fault;
  }

  Fault playOneMove(Colour colour) {
    const MatchSide& mover = sideOf(colour);
    const std::string command = "genmove " + lowerColour(colour);
    Fault fault;
    const auto started = std::chrono::steady_clock::now();
    const std::optional<GtpReply> reply = ask(mover, command, fault);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    if (!reply) return fault;
    MoveTime& time = colour == Colour::Black ? outcome_.black : outcome_.white;
    time.seconds += took.count();
    time.moves += 1;
    if (!reply->success)
      return mover.name + " refused '" + command + "': " + printable(reply->text);
    const std::optional<int> square = parseVertex(reply->text);
    if (!square)
      return mover.name + " answered '" + command + "' with '" + printable(reply->text) + "'";
    const std::string move = vertexName(*square);
    if (*square == 0) return mover.name + " passed as " + lowerColour(colour) + " but can move";
    if (!board_.play(colour, *square)) {
      return mover.name + " played " + move + " as " + lowerColour(colour) + ", an illegal move";
    }
    outcome_.transcript += squareName(*square);
    const MatchSide& other = sideOf(otherColour(colour));
    return expectSuccess(other, "play " + lowerColour(colour) + " " + move);
  }

  Fault checkTurnLines() {
    const std::string expected = turnLine(board_);
    for (const MatchSide* side : {&black_, &white_}) {
      Fault fault;
      const std::optional<GtpReply> reply = ask(*side, "showboard", fault);
      if (!reply) return fault;
      const std::string shown = reply->text.substr(0, reply->text.find('\n'));
      if (!reply->success || shown != expected) {
        return side->name + "'s showboard says '" + printable(shown) + "' after " +
               (outcome_.transcript.empty() ? "the start" : outcome_.transcript) + ", not '" +
               expected + "'";
      }
    }
    return std::nullopt;
  }

  static std::string lowerColour(Colour colour) {
    return colour == Colour::Black ? "black" : "white";
  }

  const MatchSide& black_;
  const MatchSide& white_;
  GtpBoard board_;
  GameOutcome outcome_;
};

}  // namespace

GameOutcome playRefereedGame(const MatchSide& black, const MatchSide& white) {
  return Referee(black, white).play();
}

}  // namespace morvo::cli
