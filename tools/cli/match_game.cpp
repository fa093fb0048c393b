/*
 * Runs one game between two GTP players, with its own board as the authority. After both are set
 * up, a loop asks the side to move for a move, tries it on that board, passes it to the other
 * player and compares both players' showboard replies with the board. Steps return a fault or
 * nothing; a loss on time or by resigning is no fault but is recorded in the shared outcome, which
 * also ends the loop. Each exit returns that outcome, so a game cut short keeps its transcript and
 * times.
 */
#include "match_game.h"

#include <cctype>
#include <chrono>
#include <sstream>

#include "command_input.h"
#include "engine/game_text.h"
#include "gtp_text.h"

namespace morvo::cli {

namespace {

// What went wrong in a step of the game, if anything.
using Fault = std::optional<std::string>;

// Holds the state of a single game and is never reset, so each game needs a new object. It keeps
// references to the two sides, which must outlive it.
class Referee {
 public:
  Referee(const MatchSide& black, const MatchSide& white) : black_(black), white_(white) {}

  GameOutcome play() {
    for (const MatchSide* side : {&black_, &white_}) {
      if ((outcome_.fault = expectSuccess(*side, "boardsize 8"))) return outcome_;
      if ((outcome_.fault = expectSuccess(*side, "clear_board"))) return outcome_;
    }
    if ((outcome_.fault = checkTurnLines())) return outcome_;
    // The board alone decides who is asked next; nothing here alternates the colours, so one side
    // may be asked twice in a row.
    while (const std::optional<Colour> colour = board_.sideToMove()) {
      // A forfeit comes back as no fault, so the outcome has to be checked for it separately.
      if ((outcome_.fault = playOneMove(*colour)) || outcome_.timeLoss || outcome_.resigned) {
        return outcome_;
      }
      if ((outcome_.fault = checkTurnLines())) return outcome_;
    }
    // Reached only by a game played to its end; forfeits have set the difference already.
    outcome_.blackMinusWhite = finalDiscDifference(board_);
    return outcome_;
  }

 private:
  const MatchSide& sideOf(Colour colour) const { return colour == Colour::Black ? black_ : white_; }

  // Sets the fault only when no reply came. A reply that reports failure is returned as it is, for
  // the caller to judge.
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
    MoveTime& time = colour == Colour::Black ? outcome_.black : outcome_.white;
    // Counted before the reply is judged, so a resignation or a timeout also adds its time and one
    // move.
    time.seconds += took.count();
    time.moves += 1;
    // Must come before the general test for a missing reply: running out of time loses the game,
    // and the fault that ask has set is dropped.
    if (!reply && mover.player.timedOut()) {
      outcome_.timeLoss = TimeLoss{colour, mover.player.problem() + " to '" + command + "'"};
      forfeit(colour);
      return std::nullopt;
    }
    if (!reply) return fault;
    if (!reply->success)
      return mover.name + " refused '" + command + "': " + printable(reply->text);
    const std::string answer = withoutBlankAround(reply->text);
    // Tested before the answer is read as a square, since "resign" is not one and would end the
    // game with a fault.
    if (isResignation(answer)) {
      outcome_.resigned = colour;
      forfeit(colour);
      return std::nullopt;
    }
    const std::optional<int> square = parseVertex(answer);
    if (!square)
      return mover.name + " answered '" + command + "' with '" + printable(reply->text) + "'";
    const std::string move = vertexName(*square);
    // Only the side that the board names is asked, so a pass, read as 0, is refused before it
    // reaches the board.
    if (*square == 0) return mover.name + " passed as " + lowerColour(colour) + " but can move";
    if (!board_.play(colour, *square)) {
      return mover.name + " played " + move + " as " + lowerColour(colour) + ", an illegal move";
    }
    // Only a move that the board has accepted is recorded and passed on. The mover is not sent it,
    // because genmove already plays the move on the engine's own board.
    squares_.push_back(*square);
    outcome_.transcript = transcriptText(squares_);
    const MatchSide& other = sideOf(otherColour(colour));
    return expectSuccess(other, "play " + lowerColour(colour) + " " + move);
  }

  Fault checkTurnLines() {
    const std::string expected = turnLine(board_);
    for (const MatchSide* side : {&black_, &white_}) {
      // Bound by reference, so that setting it below stops the checks of this side for the rest of
      // the game.
      bool& unreadable = side == &black_ ? blackUnreadable_ : whiteUnreadable_;
      if (unreadable) continue;
      Fault fault;
      const std::optional<GtpReply> reply = ask(*side, "showboard", fault);
      if (!reply) return fault;
      const std::optional<std::string> shown =
          reply->success ? findTurnLine(reply->text) : std::nullopt;
      // A refused showboard and one without a turn line both end here, with a notice instead of a
      // fault.
      if (!shown) {
        unreadable = true;
        outcome_.notices.push_back(side->name + "'s showboard has no turn line to read ('" +
                                   printable(firstLine(reply->text)) +
                                   "'): its board is not cross-checked");
      } else if (*shown != expected) {
        return side->name + "'s showboard says '" + *shown + "' after " +
               (outcome_.transcript.empty() ? "the start" : outcome_.transcript) + ", not '" +
               expected + "'";
      }
    }
    return std::nullopt;
  }

  void forfeit(Colour loser) {
    // The sign follows Black's view: Black losing gives -64, White losing gives 64.
    outcome_.blackMinusWhite = loser == Colour::Black ? -kForfeitDiscs : kForfeitDiscs;
  }

  static std::string withoutBlankAround(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // For "  D3 " the first character kept is at 2 and the last at 3, so two characters are taken
    // from 2.
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
  }

  static bool isResignation(const std::string& answer) {
    std::string lower;
    for (const char c : answer)
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "resign";
  }

  // Without a newline find gives npos, and substr then takes the whole text.
  static std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

  // The first line of a showboard reply that is one of the turn lines.
  static std::optional<std::string> findTurnLine(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is
      // erased. A CR left by CRLF line ends goes too.
      line.erase(line.find_last_not_of(" \t\r") + 1);
      line.erase(0, line.find_first_not_of(" \t"));
      if (isTurnLine(line)) return line;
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
  std::vector<int> squares_;
  bool blackUnreadable_ = false;
  bool whiteUnreadable_ = false;
};

}  // namespace

GameOutcome playRefereedGame(const MatchSide& black, const MatchSide& white) {
  return Referee(black, white).play();
}

}  // namespace morvo::cli
