#pragma once

#include <string>
#include <string_view>

#include "game_text.h"
#include "played_game.h"

namespace morvo {

// The game format of online play: properties NAME[VALUE] between "(;" and
// ";)", such as "(;GM[Othello]PC[NIOS]PB[ann]PW[bob]TY[8]BO[8 <board> *]
// B[f5//0.01]W[d6]B[PA]...;)". BO is the start: "8", the 64 squares row 1
// first ('*' black, the human's dark; 'O' white; '-' empty) and the side to
// move; B and W are the turns, a square or PA for a pass, and what follows a
// '/' (an evaluation, a time) is not read. Other properties are skipped.

// Whether `text`, blank space skipped, begins as such a game.
bool isGgfText(std::string_view text);

// Reads a game in that format; its turns as strictly as a transcript's, the
// side each names checked.
GameTextRead readGgfText(std::string_view text);

// The game in that format, passes written.
std::string ggfText(const PlayedGame& game);

}  // namespace morvo
