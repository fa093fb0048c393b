#pragma once

namespace morvo {

// The words a screen reader speaks, exactly as the player hears them: the
// name of each cell and the sentence that tells what one command did. Each
// "%s" is filled in by the code in spoken_words.cpp, in the order noted.

// A cell: its square ("d3"), then what it shows.
inline constexpr const char* kSpokenCellFormat = "%s, %s";
inline constexpr const char* kSpokenDarkDisc = "dark disc";
inline constexpr const char* kSpokenLightDisc = "light disc";
inline constexpr const char* kSpokenPlayableSquare = "empty, you can play here";
inline constexpr const char* kSpokenEmptySquare = "empty";

// What a command did, in the order spoken, each part ending its own sentence.
inline constexpr const char* kSpokenNewGame = "New game.";
inline constexpr const char* kSpokenLevelFormat = "Level %s.";  // level name
inline constexpr const char* kSpokenSquareRefusedFormat = "%s: you cannot play there.";  // square
inline constexpr const char* kSpokenHumanMoveFormat = "You played %s.";                  // square
inline constexpr const char* kSpokenPassRefused = "You cannot pass now: you have a move.";
inline constexpr const char* kSpokenHumanPass = "You passed.";
inline constexpr const char* kSpokenComputerOpens = "Morvo plays first.";
// The square Morvo played, then the squares of the discs it turned.
inline constexpr const char* kSpokenComputerMoveFormat = "Morvo played %s, turning %s.";
// Joins the turned discs' squares ("d5, e5").
inline constexpr const char* kSpokenSquareSeparator = ", ";
inline constexpr const char* kSpokenComputerPass = "Morvo passed.";
// The two score labels' texts ("Morvo: 3", "You: 3").
inline constexpr const char* kSpokenScoresFormat = "%s, %s.";
inline constexpr const char* kSpokenResultFormat = "%s.";  // result label
inline constexpr const char* kSpokenHumanMustPass = "You have no move: press Pass.";
// The parts of one account are joined by this.
inline constexpr const char* kSpokenPartSeparator = " ";

}  // namespace morvo
