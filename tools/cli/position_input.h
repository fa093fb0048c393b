#pragma once

#include <functional>
#include <istream>
#include <ostream>

#include "engine/game_record.h"

namespace morvo::cli {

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
