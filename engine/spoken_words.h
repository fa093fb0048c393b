#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board_snapshot.h"

namespace morvo {

// A cell as a screen reader names it, from what the cell shows: "d3, empty,
// you can play here".
std::string spokenCellName(const BoardSnapshot& board, int row, int col);

// What one command did, as the game records it while the command runs.
struct TurnAccount {
  enum class Opening {
    NewGame,
    Level,
    SquareRefused,
    HumanMove,
    PassRefused,
    HumanPass,
    ComputerOpens,
    GameLoaded,
    HumanMoveTakenBack,
    HumanPassTakenBack,
    NewGameTakenBack,
    SwapSidesTakenBack,
    NothingToTakeBack,
    NothingToRedo,
    Hint,
    NoHint,
  };
  Opening opening = Opening::NewGame;
  // The square tapped or taken back ("d3") or the level's name; for Hint,
  // the square to play, empty for a pass.
  std::string subject;
  int movesLoaded = 0;             // for GameLoaded: the moves played in the game
  std::optional<int> hintMargin;   // for Hint: the exact final margin, where known
  bool computerToMove = false;     // for GameLoaded: whose turn the loaded game was
  std::string message;             // the text of a message box shown instead
  int computerMove = 0;            // the square the computer played; 0 for none
  std::vector<int> computerFlips;  // the squares of the discs it turned
  bool computerPassed = false;
  std::string computerScore;  // the score labels' texts, once written
  std::string humanScore;
  std::string result;  // the result declared; empty for none
  bool humanMustPass = false;
};

// The sentence a screen reader speaks once the command has run: "You played
// d3. Morvo played c5, turning d5. Morvo: 3, You: 3."; a message box's own text.
std::string spokenTurn(const TurnAccount& account);

// What of that sentence a player must not miss, to be shown as well: a
// refused tap or Pass, Morvo's pass, and that the player has to pass; empty
// when the command did none of these.
std::string noticeOfTurn(const TurnAccount& account);

}  // namespace morvo
