#pragma once

#include <QPixmap>
#include <array>
#include <optional>

#include "engine/board_snapshot.h"

namespace morvo {

// How a cell is marked while the computer's reply is shown: the disc it
// placed, or a disc it turned.
enum class CellMark { None, Placed, Turned };
using CellMarks = std::array<CellMark, kBoardSquares>;

// The marks of the computer's move that leads from `before` to `after`: one
// light disc placed on an empty square and only dark discs turned light,
// nothing else changed. nullopt when `after` is not such a move.
std::optional<CellMarks> replyMarks(const BoardSnapshot& before, const BoardSnapshot& after);

// `picture` with `mark` drawn over it at `strength` (0 to 1, 0 draws none).
// The two marks differ in shape, a frame round the placed disc and corner
// brackets round a turned one, each a dark line beside a light one so that
// it shows on the board, on either disc and in grey.
QPixmap markedPicture(const QPixmap& picture, CellMark mark, double strength);

}  // namespace morvo
