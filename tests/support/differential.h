#pragma once

#include <string>

#include "tests/support/seeded_positions.h"

namespace morvo {

// Searches `position` with both forms and returns what differs between them:
// the chosen square, the turned discs (as a list, in order), any ply-1 value,
// or the board after the search. Empty when they agree.
std::string differencesBetweenForms(const SeededPosition& position);

}  // namespace morvo
