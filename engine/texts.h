#pragma once

namespace morvo {

// The texts the game shows, exactly as the player sees them.
inline constexpr const char* kComputerScoreFormat = "Morvo: %d";
inline constexpr const char* kHumanScoreFormat = "You: %d";
inline constexpr const char* kBlankResult = "               ";  // 15 spaces
inline constexpr const char* kComputerWins = "Morvo wins";
inline constexpr const char* kHumanWins = "You win";
inline constexpr const char* kTie = "Its a tie";
inline constexpr const char* kSwapRefused = "Click on New Game first...";
// A pasted text that is no game: why ("move 12, c7: not a legal move for
// light").
inline constexpr const char* kGameNotLoadedFormat = "This game cannot be loaded: %s.";

}  // namespace morvo
