#pragma once

#include <string_view>

#include "engine/game_record.h"
#include "engine/levels.h"

namespace morvo::test {

// The starting position in board notation (row 1 first; X human, O computer).
inline constexpr std::string_view kStartBoard =
    "---------------------------OX------XO---------------------------";

// A record holding `board`, with counters taken from it and nothing else set.
GameRecord recordWithBoard(std::string_view board);

// A record set up for the computer's search at `board` and `level`.
GameRecord searchRecord(std::string_view board, Level level);

// Square index from a name such as "d3"; fails the test on a bad name.
int square(std::string_view name);

}  // namespace morvo::test
