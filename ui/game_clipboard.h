#pragma once

#include "engine/game.h"

namespace morvo {

// Copy Game and Paste Game: the game as text on the system's clipboard, in
// the forms other Othello programs read and write.

// Puts the game's text on the clipboard: its transcript, with the position
// line on a line of its own when the game did not begin at the standard
// start.
void copyGameToClipboard(const OthelloGame& game);

// Loads the game that the clipboard's text holds into `game`, or has
// `game` refuse it and go on as it was.
void pasteGameFromClipboard(OthelloGame& game);

}  // namespace morvo
