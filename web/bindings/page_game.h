#pragma once

#include "engine/game.h"

namespace morvo::web {

// The one game the page plays.
const OthelloGame& pageGame();

}  // namespace morvo::web
