#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gtp_board.h"
#include "gtp_player.h"

namespace morvo::cli {

struct MatchSide {
  GtpPlayer& player;
  std::string name;
};

struct MoveTime {
  double seconds = 0;
  int moves = 0;
};

// A side that gave no move within its time, and so lost the game.
struct TimeLoss {
  Colour colour;
  std::string reason;
};

// The discs of a game lost on time or by resigning: all 64 to the winner.
inline constexpr int kForfeitDiscs = 64;

struct GameOutcome {
  std::string transcript;   // "f5d6c3...", passes not written
  int blackMinusWhite = 0;  // final discs, the empty squares to the winner
  std::optional<TimeLoss> timeLoss;
  std::optional<Colour> resigned;  // the side that answered genmove with "resign"
  MoveTime black;
  MoveTime white;
  std::optional<std::string> fault;  // why the game could not be finished
  std::vector<std::string> notices;  // what could not be checked, once a side
};

// Plays one game from the standard start, each side asked for its moves with
// genmove and told the other's with play, the game's own rules as referee:
// every move must be legal, the other side must accept it, and the turn line
// of each side's showboard ("Next move: Black", ...) must agree with the
// referee's after every move. The first break of these ends the game with a
// fault. A side whose showboard has no such line is not cross-checked for
// the rest of the game, with a notice. A side whose genmove gets no reply
// because its time ran out (GtpPlayer::timedOut) loses the game on time.
GameOutcome playRefereedGame(const MatchSide& black, const MatchSide& white);

}  // namespace morvo::cli
