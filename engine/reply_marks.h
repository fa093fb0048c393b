#pragma once

#include <array>
#include <optional>

#include "board_snapshot.h"

namespace morvo {

// How a cell is marked while the computer's reply is shown: the disc it
// placed, or a disc it turned.
enum class CellMark { None, Placed, Turned };
using CellMarks = std::array<CellMark, kBoardSquares>;

// The marks of the computer's move that leads from `before` to `after`: one
// light disc placed on an empty square and only dark discs turned light,
// nothing else changed. nullopt when `after` is not such a move.
std::optional<CellMarks> replyMarks(const BoardSnapshot& before, const BoardSnapshot& after);

}  // namespace morvo
