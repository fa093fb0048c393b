#pragma once

namespace morvo {

// Why a text is not read as a game, as the reader tells it (and the message
// box shows it after "This game cannot be loaded:"). Each "%s" is filled in
// by the reader, in the order noted.

// Where a text goes wrong: the character's place in the text, then the
// character itself ('?' for one that cannot be shown).
inline constexpr const char* kReadCharacterFormat = "character %s, '%s'";
// The place ("character 5, 'x'"), then the count of board characters in the run.
inline constexpr const char* kReadBoardSizeFormat =
    "%s: a board of %s squares, not 64 (X, O and -)";
inline constexpr const char* kReadSecondPositionFormat = "%s: a second position";  // the place
inline constexpr const char* kReadNotASquareFormat =
    "%s: not a square (a1 to h8), a pass or a move number";  // the place
inline constexpr const char* kReadAfterTheBoard =
    "after the board only the side to move (X or O) and a ';' or '#' comment";
inline constexpr const char* kReadMovesAroundPosition = "moves both before and after the position";
// The length of the text, then the longest read.
inline constexpr const char* kReadTooLongFormat =
    "a text of %s characters, more than the %s a game is read from";
inline constexpr const char* kReadNothing = "no moves and no position";

// Moves, then the position that they should lead to.
inline constexpr const char* kReadMovesMissPosition =
    "the moves do not lead to the position given after them";
inline constexpr const char* kReadDarkGivenButLightCanMove =
    "the position gives dark to move, but after the moves light has a legal move";
inline constexpr const char* kReadLightGivenButDarkCanMove =
    "the position gives light to move, but after the moves dark has a legal move";

// A turn that cannot be played: the number of moves before a pass, or the
// number of a move and its square ("12", "c7").
inline constexpr const char* kReadPassWhileDarkCanMoveFormat =
    "pass after move %s: dark has a legal move";
inline constexpr const char* kReadPassWhileLightCanMoveFormat =
    "pass after move %s: light has a legal move";
inline constexpr const char* kReadPassAfterTheEndFormat = "pass after move %s: the game is over";
inline constexpr const char* kReadDarkToMoveFormat = "move %s, %s: dark is to move, not light";
inline constexpr const char* kReadLightToMoveFormat = "move %s, %s: light is to move, not dark";
inline constexpr const char* kReadMoveAfterTheEndFormat = "move %s, %s: the game is over";
inline constexpr const char* kReadNotLegalForDarkFormat = "move %s, %s: not a legal move for dark";
inline constexpr const char* kReadNotLegalForLightFormat =
    "move %s, %s: not a legal move for light";

// A board that no game reaches: a square ("d4"), then for a side wiped out
// the moves played and the fewest after which a side can lose all its discs.
inline constexpr const char* kReadEmptyCentreFormat =
    "the centre square %s is empty, but it holds a disc in every game";
inline constexpr const char* kReadCutOffDiscFormat =
    "the disc on %s touches no disc joined to the centre";
inline constexpr const char* kReadWipedOutFormat =
    "a side has no discs at move %s, but no game loses all its discs before move %s";

// A game in GGF: the property as written ("TY[10]"), or the start of the
// text that is none.
inline constexpr const char* kReadNotOthelloFormat = "not an Othello game: %s";
inline constexpr const char* kReadNotEightByEightFormat = "not an 8x8 board: %s";
inline constexpr const char* kReadGgfBoardFormat =
    "%s: not 8, a board of 64 squares (-, * and O) and the side to move";
inline constexpr const char* kReadGgfMoveFormat = "%s: not a square (a1 to h8) or PA";
inline constexpr const char* kReadGgfNoEnd = "no ';)' at the end of the game";
inline constexpr const char* kReadGgfNotAPropertyFormat = "not a property NAME[VALUE]: '%s'";

}  // namespace morvo
