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
// A command taken while the page loads itself again, which runs it once loaded.
inline constexpr const char* kSpokenHeld = "One moment: the game reloads, then does that.";
// Copy Game and the page's Share, once done: the game on the clipboard, its
// link on the clipboard, its link handed to the device's sharing.
inline constexpr const char* kSpokenGameCopied = "Game copied.";
inline constexpr const char* kSpokenLinkCopied = "Link copied.";
inline constexpr const char* kSpokenLinkShared = "Link shared.";

// What a command did, in the order spoken, each part ending its own sentence.
inline constexpr const char* kSpokenNewGame = "New game.";
inline constexpr const char* kSpokenLevelFormat = "Level %s.";  // level name
inline constexpr const char* kSpokenSquareRefusedFormat = "%s: you cannot play there.";  // square
inline constexpr const char* kSpokenHumanMoveFormat = "You played %s.";                  // square
inline constexpr const char* kSpokenPassRefused = "You cannot pass now: you have a move.";
inline constexpr const char* kSpokenHumanPass = "You passed.";
inline constexpr const char* kSpokenComputerOpens = "Morvo plays first.";
// A game loaded: the moves played in it, then whose turn it was, or that it
// was over; each with its own wording for a game of one move.
inline constexpr const char* kSpokenGameLoadedHumanToMoveFormat =
    "Game loaded: %d moves, you to move.";
inline constexpr const char* kSpokenGameLoadedComputerToMoveFormat =
    "Game loaded: %d moves, Morvo to move.";
inline constexpr const char* kSpokenGameLoadedOverFormat = "Game loaded: %d moves, game over.";
inline constexpr const char* kSpokenGameLoadedOneMoveHumanToMove =
    "Game loaded: 1 move, you to move.";
inline constexpr const char* kSpokenGameLoadedOneMoveComputerToMove =
    "Game loaded: 1 move, Morvo to move.";
inline constexpr const char* kSpokenGameLoadedOneMoveOver = "Game loaded: 1 move, game over.";
inline constexpr const char* kSpokenMoveTakenBackFormat = "You took back %s.";  // square
inline constexpr const char* kSpokenPassTakenBack = "You took back your pass.";
inline constexpr const char* kSpokenNewGameTakenBack = "You took back New Game.";
inline constexpr const char* kSpokenSwapSidesTakenBack = "You took back Swap sides.";
inline constexpr const char* kSpokenNothingToTakeBack = "There is nothing to take back.";
inline constexpr const char* kSpokenNothingToRedo = "There is nothing to redo.";
// A hint: the square, or the Pass button's own text, then with perfect play
// from there by how many discs the player wins or loses.
inline constexpr const char* kSpokenHintFormat = "Hint: %s.";
inline constexpr const char* kSpokenHintWinsFormat = "Hint: %s, wins by %s.";
inline constexpr const char* kSpokenHintLosesFormat = "Hint: %s, loses by %s.";
inline constexpr const char* kSpokenHintDrawsFormat = "Hint: %s, draws.";
inline constexpr const char* kSpokenHintPass = "Pass";
inline constexpr const char* kSpokenNoHint = "The game is over: there is no hint.";
// The square Morvo played, then the squares of the discs it turned.
inline constexpr const char* kSpokenComputerMoveFormat = "Morvo played %s, turning %s.";
// Joins the turned discs' squares ("d5, e5").
inline constexpr const char* kSpokenSquareSeparator = ", ";
inline constexpr const char* kSpokenComputerPass = "Morvo passed.";
// The two score labels' texts ("Morvo: 3", "You: 3").
inline constexpr const char* kSpokenScoresFormat = "%s, %s.";
inline constexpr const char* kSpokenResultFormat = "%s.";  // result label
inline constexpr const char* kSpokenHumanMustPass = "You have no move: press Pass.";
// The parts of one account are joined by this, except after a part that
// ends in a full-width stop (the CJK "。", "！", "？"), which takes none.
inline constexpr const char* kSpokenPartSeparator = " ";
inline constexpr const char* kFullWidthStops[] = {"\u3002", "\uff01", "\uff1f"};

}  // namespace morvo
