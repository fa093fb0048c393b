#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_record.h"
#include "engine/levels.h"

namespace morvo {

// A position on which the computer is to move, as a 64-character board (the
// notation of readBoard), with the level it is searched at.
struct SeededPosition {
  std::string board;
  Level level;
  int moveNumber;
};

// Every position on which the computer was to move in one game played from
// the start at `level`, the seed deciding who opens and every random choice.
// The computer plays the fast search's move, now and then a random legal one
// instead; the human plays random legal moves. Positions where the computer
// has to pass are included; the game ends when neither side can move.
std::vector<SeededPosition> seededGamePositions(Level level, std::uint32_t seed);

// The record of `position` set up for the computer's search, as its turn
// would have it.
GameRecord searchRecordOf(const SeededPosition& position);

}  // namespace morvo
