#pragma once

namespace morvo {

// A player's command by name: a square ("d3", its column letter in either
// case) taps that cell, "pass", "new" and "swap" the Pass button and the Game
// menu's first items, "undo" and "redo" Take Back and Redo, "hint" Hint.
struct PlayerCommand {
  enum class Kind { Cell, Pass, NewGame, SwapSides, TakeBack, Redo, Hint };
  Kind kind;
  int square = 0;  // for Cell: a playable square
};

}  // namespace morvo
