#pragma once

#include <string>

#include "engine/game_record.h"

namespace morvo::test {

// The board of `rec` in the position notation, as a view is shown it but
// without the hint dots: 'X' dark, 'O' light, '-' empty.
std::string boardText(const GameRecord& rec);

}  // namespace morvo::test
