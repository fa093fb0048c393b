#pragma once

// Every value that the rules, the evaluation and the search agree on, named once.

namespace morvo {

// Cell values of the 10x10 mailbox. The human always plays the dark discs,
// the computer the light ones.
inline constexpr int CELL_EMPTY = 0;
inline constexpr int CELL_COMPUTER = 1;
inline constexpr int CELL_HUMAN = 2;
inline constexpr int CELL_BORDER = 5;

constexpr int opponentOf(int side) { return side == CELL_COMPUTER ? CELL_HUMAN : CELL_COMPUTER; }

// Square index = row * 10 + col + 1 for row and col 0..9; rows and columns
// 1..8 are playable, 0 and 9 form the border ring.
constexpr int squareIndex(int row, int col) { return row * 10 + col + 1; }
constexpr int squareRow(int square) { return (square - 1) / 10; }
constexpr int squareCol(int square) { return (square - 1) % 10; }

// The record's hint flags are indexed row * 9 + col.
constexpr int hintIndex(int row, int col) { return row * 9 + col; }

inline constexpr int kMailboxSize = 110;
inline constexpr int kBoardSquares = 64;

// The eight index steps, always tried in this order.
inline constexpr int kDirections[8] = {+1, +11, -9, -10, +10, +9, -1, -11};

// Named squares: each corner with its two C-squares and its X-square.
struct CornerSquares {
  int corner;
  int cSquares[2];
  int xSquare;
};
inline constexpr CornerSquares kCorners[4] = {
    {12, {13, 22}, 23},
    {19, {18, 29}, 28},
    {82, {83, 72}, 73},
    {89, {88, 79}, 78},
};

// Starting and late-game square weights.
inline constexpr int kStartCornerWeight = 30;
inline constexpr int kStartCSquareWeight = -1;
inline constexpr int kStartXSquareWeight = -10;
inline constexpr int kLateCornerWeight = 10;
// Mode 3 of the evaluation ignores squares weighted below this.
inline constexpr int kLowestCountedWeight = -2;

// Corner terms of the evaluation, per opponent disc on a C-square beside an
// occupied corner.
inline constexpr int kMode2CornerPenalty = 30;
inline constexpr int kMode3CornerPenalty = 8;

inline constexpr int kEvalModeAdjacency = 2;
inline constexpr int kEvalModeMobility = 3;

// Move-number thresholds of the stages of a game.
inline constexpr int kEarlyGameBefore = 20;     // scores count turned discs before this move
inline constexpr int kPly3PassCostBefore = 30;  // a computer pass at ply 3 costs before this move
inline constexpr int kLateGameFrom = 40;        // late weights and evaluation mode 3 from here
inline constexpr int kLateMoveOrderAfter = 40;  // candidates follow lateMoveOrder after this move

constexpr bool isEarlyGame(int moveNumber) { return moveNumber < kEarlyGameBefore; }

// Search sentinels and scores.
inline constexpr int kNoScore = -200;      // no score or no best value yet; counts as 0
inline constexpr int kNoRootMove = -2000;  // starting best value of the computer's own moves
inline constexpr int kPly3PassScore = -150;

// The plies where the deep search's own scores change, for every level.
// Without the evaluation, a move's score pays the discs it gains in the early
// game up to kLastEarlyGainCostPly, and is the discs it gains alone from
// kFirstDiscGainPly; with it, the score pays the discs it turns in the early
// game up to kLastEarlyTurnedCostPly. A deepest ply from kFirstDiscCountPly on
// only counts the discs each legal move gains. A computer pass costs at
// kCostlyPassPly alone.
inline constexpr int kCostlyPassPly = 3;
inline constexpr int kLastEarlyGainCostPly = 4;
inline constexpr int kLastEarlyTurnedCostPly = 9;
inline constexpr int kFirstDiscGainPly = 10;
inline constexpr int kFirstDiscCountPly = 12;

// The own score of a pass at `ply` of a search at `moveNumber`.
constexpr int passScoreOf(int moveNumber, int ply) {
  return ply == kCostlyPassPly && moveNumber < kPly3PassCostBefore ? kPly3PassScore : 0;
}

// Sizes of the fixed lists.
inline constexpr int kMaxPly = 16;
inline constexpr int kOrderedPlies = 6;
inline constexpr int kMaxCandidates = 60;
inline constexpr int kMaxFlips =
    32;  // a move turns at most 18 discs; failed runs scribble a few more

}  // namespace morvo
