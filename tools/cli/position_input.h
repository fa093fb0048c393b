#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string_view>

#include "engine/game_record.h"

namespace morvo::cli {

// What a line that is not a position line is reported as.
inline constexpr std::string_view kNotAPositionLine =
    "not a board of 64 characters X, O and -, then optionally the side to move (X or O) and a "
    "';' or '#' comment";

// Reads the position line `line` into `rec` with the side to move as
// CELL_COMPUTER; false when it is none.
bool readMoverFirstPosition(std::string_view line, GameRecord& rec);

// The reader of best's input, without the search: every line that is neither
// blank nor a comment must be a position line (see readPositionLine) of a
// board with at least four discs. Calls `answer` with each position read into
// a record, the side to move as CELL_COMPUTER and the disc counters and
// moveNumber set from the board. At the first line that is not a position,
// reports it on `err` and returns kBadInput; else the status of
// CommandInput::finish.
using PositionAnswer = std::function<void(GameRecord& rec)>;
int readPositions(std::istream& in, std::ostream& err, const PositionAnswer& answer);

}  // namespace morvo::cli
