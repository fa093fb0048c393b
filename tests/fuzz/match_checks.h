#pragma once

// What the match promises whatever an engine answers: the game ends; a
// finished game's transcript replays under the rules to the score the match
// prints; a game lost on time or by resigning is the engine's loss.

#include <optional>
#include <string>
#include <string_view>

#include "engine/position_text.h"
#include "tools/cli/gtp_reply_reading.h"
#include "tools/cli/gtp_text.h"
#include "tools/cli/match_game.h"

namespace morvo::cli::fuzz {

// An engine whose output is a script: each command numbered as the match's
// engines are, its reply read from the script's next lines as the match
// reads an engine's. A script that runs out gives no more replies, as an
// engine whose time ran out.
class ScriptedEngine : public GtpPlayer {
 public:
  explicit ScriptedEngine(std::string_view script) : script_(script) {}

  std::optional<GtpReply> send(const std::string& command) override {
    if (!problem_.empty() || timedOut_) return std::nullopt;
    const std::string id = std::to_string(++commandsSent_);
    std::optional<GtpReply> reply =
        readGtpReply([this] { return nextLine(); }, id, command, problem_);
    timedOut_ = !reply && problem_.empty();
    if (timedOut_) problem_ = "gave no reply within its time";
    return reply;
  }
  std::string problem() const override { return problem_; }
  bool timedOut() const override { return timedOut_; }

 private:
  std::optional<std::string> nextLine() {
    if (script_.empty()) return std::nullopt;
    const std::size_t newline = std::min(script_.find('\n'), script_.size());
    std::string line(script_.substr(0, newline));
    script_.remove_prefix(std::min(newline + 1, script_.size()));
    if (line.size() > kMaxReplyLength) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  std::string_view script_;
  unsigned long commandsSent_ = 0;
  std::string problem_;
  bool timedOut_ = false;
};

// The final disc difference, Black's minus White's, of `transcript` replayed
// from the start; nullopt when it is not a whole game of legal moves.
inline std::optional<int> replayedScore(const std::string& transcript) {
  GtpBoard board;
  for (std::size_t at = 0; at + 2 <= transcript.size(); at += 2) {
    const std::optional<int> square = squareFromName(transcript.substr(at, 2));
    const std::optional<Colour> mover = board.sideToMove();
    if (!square || !mover || !board.play(*mover, *square)) return std::nullopt;
  }
  if (transcript.size() % 2 != 0 || board.sideToMove()) return std::nullopt;
  return finalDiscDifference(board);
}

// The first byte gives the scripted engine's colour, the rest its output.
inline std::string checkMatchReplies(std::string_view input) {
  if (input.empty()) return "";
  const Colour scripted = input[0] % 2 == 0 ? Colour::Black : Colour::White;
  ScriptedEngine engine(input.substr(1));
  EnginePlayer morvo(Level::Amateur);
  const MatchSide engineSide{engine, "engine"};
  const MatchSide morvoSide{morvo, "Morvo"};
  const GameOutcome game = scripted == Colour::Black ? playRefereedGame(engineSide, morvoSide)
                                                     : playRefereedGame(morvoSide, engineSide);
  if (game.fault) return game.fault->empty() ? "a fault without its reason" : "";
  if (game.timeLoss && game.timeLoss->colour != scripted) return "Morvo lost on time";
  if (game.resigned && *game.resigned != scripted) return "Morvo resigned";
  if (game.timeLoss || game.resigned) return "";
  const std::optional<int> replayed = replayedScore(game.transcript);
  if (!replayed) return "the transcript does not replay: " + game.transcript;
  if (scoreText(*replayed) != scoreText(game.blackMinusWhite)) {
    return "printed " + scoreText(game.blackMinusWhite) + ", replayed " + scoreText(*replayed);
  }
  return "";
}

}  // namespace morvo::cli::fuzz
