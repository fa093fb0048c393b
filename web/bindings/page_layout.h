#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/game_view.h"
#include "layout/command_bar.h"

namespace morvo::web {

// The element id of each label in the page: computer-score, human-score,
// result, level.
const char* labelElementId(Label label);

// What the page's layout takes from res/ besides the main dialog's numbers.
struct PageResources {
  layout::CommandBarDefinition commandBar;
  std::vector<std::pair<std::string, int>> dialogFontPoints;  // a dialog's name, its font's points
};

// Everything the page lays its window out from, and the words its menus and
// board send, for the page's script:
// {"extent":[w,h],"zoomRooms":[[w,h] at zoom
// 1,...],"boardSide":n,"cells":[[x,y,w,h],...],"controls":{"computer-score":[x,y,w,h],...},
//  "squares":["a1",...],"cellBitmaps":{"X":"dark",...},
//  "boardKeys":{"ArrowUp":[cell the key moves to from each cell],...},"fontPixels":{"main":9,...},
//  "dialogFontFamilies":["DejaVu Sans Condensed",...],"baseUnitLetters":"AB...yz",
//  "menuBar":[{"caption":string id,"popup":index},...],"menuWords":{"32774":"new",...},
//  "menuKeys":{"firstMenu":"F10"},
//  "words":{"pass":...,"about":...,"review":...,"levels":[...]},
//  "languageStandIns":{"zh_HK":"zh_TW",...}}.
// Cells and squares in row order, row 1 first.
std::string layoutJson(const PageResources& resources);

}  // namespace morvo::web
