#pragma once

#include <string>

#include "engine/game_view.h"

namespace morvo::web {

// The element id of each label in the page: computer-score, human-score,
// result, level.
const char* labelElementId(Label label);

// The main dialog's pixel layout for the page's script:
// {"cellPitch":28,"cellSize":29,"controls":{"computer-score":[x,y,w,h],...,"pass":[...]}}.
std::string layoutJson();

}  // namespace morvo::web
