#include "page_layout.h"

#include "res/main_layout.h"

namespace morvo::web {

namespace {

std::string rectJson(const layout::PixelRect& rect) {
  return '[' + std::to_string(rect.x) + ',' + std::to_string(rect.y) + ',' +
         std::to_string(rect.width) + ',' + std::to_string(rect.height) + ']';
}

std::string controlJson(const char* id, const layout::PixelRect& rect) {
  return '"' + std::string(id) + "\":" + rectJson(rect);
}

}  // namespace

const char* labelElementId(Label label) {
  switch (label) {
    case Label::ComputerScore: return "computer-score";
    case Label::HumanScore: return "human-score";
    case Label::Result: return "result";
    case Label::Level: break;
  }
  return "level";
}

std::string layoutJson() {
  return "{\"cellPitch\":" + std::to_string(layout::kCellPitch) +
         ",\"cellSize\":" + std::to_string(layout::kCellSize) + ",\"controls\":{" +
         controlJson(labelElementId(Label::ComputerScore), layout::kComputerScoreRect) + ',' +
         controlJson(labelElementId(Label::HumanScore), layout::kHumanScoreRect) + ',' +
         controlJson(labelElementId(Label::Result), layout::kResultRect) + ',' +
         controlJson(labelElementId(Label::Level), layout::kLevelRect) + ',' +
         controlJson("pass", layout::kPassRect) + "}}";
}

}  // namespace morvo::web
