#include "page_layout.h"

#include <initializer_list>
#include <optional>
#include <string_view>

#include "catalogue/language_stand_ins.h"
#include "engine/constants.h"
#include "engine/levels.h"
#include "engine/player_command_words.h"
#include "engine/position_text.h"
#include "engine/spoken_texts.h"
#include "json_text.h"
#include "layout/board_keys.h"
#include "layout/board_notice_margins.h"
#include "layout/dialog_units.h"
#include "layout/high_contrast_look.h"
#include "layout/main_dialog_extent.h"
#include "layout/main_layout.h"
#include "layout/menu_commands.h"
#include "layout/menu_keys.h"
#include "layout/reply_motion.h"
#include "layout/zoom_fit.h"

namespace morvo::web {

namespace {

std::string numbers(std::initializer_list<int> values) {
  std::vector<std::string> items;
  for (const int value : values) items.push_back(std::to_string(value));
  return jsonArray(items);
}

std::string rectJson(const layout::Rect& rect) {
  return numbers({rect.x, rect.y, rect.width, rect.height});
}

// Each square's cell rectangle or name, row 1 first.
template <typename OfSquare>
std::string eachSquare(OfSquare ofSquare) {
  std::vector<std::string> items;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) items.push_back(ofSquare(row, col));
  }
  return jsonArray(items);
}

std::string controlsJson() {
  const std::pair<const char*, layout::Rect> controls[] = {
      {labelElementId(Label::ComputerScore), layout::kComputerScoreRect},
      {labelElementId(Label::HumanScore), layout::kHumanScoreRect},
      {labelElementId(Label::Result), layout::kResultRect},
      {labelElementId(Label::Level), layout::kLevelRect},
      {"pass", layout::kPassRect},
  };
  std::vector<std::string> members;
  for (const auto& [id, rect] : controls) members.push_back(jsonMember(id, rectJson(rect)));
  return jsonObject(members);
}

// Each character of the board text, the name of its cell bitmap (and of its
// state in the page), and the mark the high-contrast look draws for it.
struct CellPicture {
  char shown;
  const char* name;
  std::optional<layout::HighContrastMark> mark;
};
constexpr CellPicture kCellPictures[] = {
    {kDarkChar, "dark", layout::HighContrastMark::Dark},
    {kLightChar, "light", layout::HighContrastMark::Light},
    {kHintChar, "hint", layout::HighContrastMark::Hint},
    {kEmptyChar, "empty", std::nullopt},
};

std::string cellBitmapsJson() {
  std::vector<std::string> members;
  for (const CellPicture& picture : kCellPictures) {
    members.push_back(jsonMember(std::string_view(&picture.shown, 1), jsonString(picture.name)));
  }
  return jsonObject(members);
}

std::string colourJson(const layout::Colour& colour) {
  return numbers({colour.red, colour.green, colour.blue});
}

// The high-contrast look: the cell's colours, and each state's round mark.
std::string highContrastJson() {
  std::vector<std::string> rounds;
  for (const CellPicture& picture : kCellPictures) {
    if (!picture.mark) continue;
    const layout::HighContrastRound& round = layout::highContrastRound(*picture.mark);
    rounds.push_back(
        jsonMember(picture.name, jsonObject({jsonMember("bounds", rectJson(round.bounds)),
                                             jsonMember("fill", colourJson(round.fill)),
                                             jsonMember("outline", colourJson(round.outline))})));
  }
  return jsonObject({jsonMember("cell", colourJson(layout::kHighContrastCell)),
                     jsonMember("frame", colourJson(layout::kHighContrastFrame)),
                     jsonMember("rounds", jsonObject(rounds))});
}

// The key's name in the page's keyboard events.
const char* boardKeyName(layout::BoardKey key) {
  switch (key) {
    case layout::BoardKey::Up: return "ArrowUp";
    case layout::BoardKey::Down: return "ArrowDown";
    case layout::BoardKey::Left: return "ArrowLeft";
    case layout::BoardKey::Right: return "ArrowRight";
    case layout::BoardKey::Home: return "Home";
    case layout::BoardKey::End: break;
  }
  return "End";
}

std::string boardKeysJson() {
  std::vector<std::string> members;
  for (const layout::BoardKey key : layout::kBoardKeys) {
    std::vector<std::string> targets;
    for (int cell = 0; cell < 64; ++cell) {
      targets.push_back(std::to_string(layout::cellAfterKey(cell, key)));
    }
    members.push_back(jsonMember(boardKeyName(key), jsonArray(targets)));
  }
  return jsonObject(members);
}

// The room the main dialog takes at each zoom from 1, between the menu bar
// and the status line, which the page measures and leaves out of its room.
std::string zoomRoomsJson() {
  std::vector<std::string> rooms;
  for (int zoom = 1; zoom <= layout::kLargestPageZoom; ++zoom) {
    const layout::Size room = layout::roomAtZoom(layout::mainDialogExtent(), {0, 0}, zoom);
    rooms.push_back(numbers({room.width, room.height}));
  }
  return jsonArray(rooms);
}

std::string fontPixelsJson(const PageResources& resources) {
  std::vector<std::string> members;
  for (const auto& [dialog, points] : resources.dialogFontPoints) {
    members.push_back(jsonMember(dialog, std::to_string(layout::dialogFontPixels(points))));
  }
  return jsonObject(members);
}

std::string dialogFontFamiliesJson() {
  std::vector<std::string> families;
  for (const std::string_view family : layout::kDialogFontFamilies)
    families.push_back(jsonString(family));
  return jsonArray(families);
}

std::string menuBarJson(const PageResources& resources) {
  std::vector<std::string> buttons;
  for (const layout::CommandBarButton& button : resources.commandBar.buttons) {
    buttons.push_back(jsonObject({jsonMember("caption", std::to_string(button.captionStringId)),
                                  jsonMember("popup", std::to_string(button.popupIndex))}));
  }
  return jsonArray(buttons);
}

std::string menuWordsJson() {
  std::vector<std::string> members;
  for (const layout::MenuCommand& command : layout::menuCommands()) {
    members.push_back(jsonMember(std::to_string(command.id), jsonString(command.word)));
  }
  return jsonObject(members);
}

std::string menuKeysJson() {
  return jsonObject({jsonMember("firstMenu", jsonString(layout::kFirstMenuKey))});
}

std::string wordsJson() {
  std::vector<std::string> levels;
  for (const Level level : kAllLevels) levels.push_back(jsonString(levelKeyword(level)));
  return jsonObject({jsonMember("pass", jsonString(kPassWord)),
                     jsonMember("about", jsonString(layout::kAboutWord)),
                     jsonMember("review", jsonString(layout::kReviewWord)),
                     jsonMember("copy", jsonString(layout::kCopyGameWord)),
                     jsonMember("paste", jsonString(layout::kPasteGameWord)),
                     jsonMember("share", jsonString(layout::kShareWord)),
                     jsonMember("showLastMove", jsonString(layout::kShowLastMoveWord)),
                     jsonMember("levels", jsonArray(levels))});
}

// What the page's own commands tell once done, in English.
std::string sentencesJson() {
  return jsonObject({jsonMember("gameCopied", jsonString(kSpokenGameCopied)),
                     jsonMember("linkCopied", jsonString(kSpokenLinkCopied)),
                     jsonMember("linkShared", jsonString(kSpokenLinkShared))});
}

std::string replyMotionJson() {
  return jsonObject({jsonMember("humanMoveBeat", std::to_string(layout::kHumanMoveBeat)),
                     jsonMember("replyBeat", std::to_string(layout::kReplyBeat)),
                     jsonMember("fadeSteps", std::to_string(layout::kFadeSteps)),
                     jsonMember("fadeStepBeat", std::to_string(layout::kFadeStepBeat)),
                     jsonMember("hintBeat", std::to_string(layout::kHintBeat))});
}

std::string cssColour(const layout::MarkColour& colour) {
  return jsonString("rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
                    std::to_string(colour.blue) + ")");
}

std::string cellMarksJson() {
  return jsonObject({jsonMember("inset", std::to_string(layout::kMarkInset)),
                     jsonMember("lineWidth", std::to_string(layout::kMarkLineWidth)),
                     jsonMember("bracketLength", std::to_string(layout::kMarkBracketLength)),
                     jsonMember("lastMoveSide", std::to_string(layout::kLastMoveMarkerSide)),
                     jsonMember("dark", cssColour(layout::kMarkDark)),
                     jsonMember("light", cssColour(layout::kMarkLight))});
}

std::string noticeJson() {
  return jsonObject({jsonMember("sideMargin", std::to_string(layout::kNoticeSideMargin)),
                     jsonMember("textMargin", std::to_string(layout::kNoticeTextMargin))});
}

std::string languageStandInsJson() {
  std::vector<std::string> members;
  for (const catalogue::LanguageStandIn& standIn : catalogue::kLanguageStandIns) {
    members.push_back(jsonMember(standIn.name, jsonString(standIn.catalogue)));
  }
  return jsonObject(members);
}

}  // namespace

const char* labelElementId(Label label) {
  switch (label) {
    case Label::ComputerScore: return "computer-score";
    case Label::HumanScore: return "human-score";
    case Label::Result: return "result";
    // Level leaves the switch for the final return, so the function returns an id on every path.
    case Label::Level: break;
  }
  return "level";
}

std::string layoutJson(const PageResources& resources) {
  const layout::Size extent = layout::mainDialogExtent();
  return jsonObject({
      jsonMember("extent", numbers({extent.width, extent.height})),
      jsonMember("zoomRooms", zoomRoomsJson()),
      jsonMember("boardSide", std::to_string(layout::kBoardSide)),
      jsonMember("cells",
                 eachSquare([](int row, int col) { return rectJson(layout::cellRect(row, col)); })),
      jsonMember("controls", controlsJson()),
      jsonMember("squares", eachSquare([](int row, int col) {
                   return jsonString(squareName(squareIndex(row, col)));
                 })),
      jsonMember("cellBitmaps", cellBitmapsJson()),
      jsonMember("highContrast", highContrastJson()),
      jsonMember("boardKeys", boardKeysJson()),
      jsonMember("fontPixels", fontPixelsJson(resources)),
      jsonMember("dialogFontFamilies", dialogFontFamiliesJson()),
      jsonMember("baseUnitLetters", jsonString(layout::kBaseUnitLetters)),
      jsonMember("menuBar", menuBarJson(resources)),
      jsonMember("menuWords", menuWordsJson()),
      jsonMember("menuKeys", menuKeysJson()),
      jsonMember("words", wordsJson()),
      jsonMember("languageStandIns", languageStandInsJson()),
      jsonMember("heldSentence", jsonString(kSpokenHeld)),
      jsonMember("sentences", sentencesJson()),
      jsonMember("replyMotion", replyMotionJson()),
      jsonMember("cellMarks", cellMarksJson()),
      jsonMember("notice", noticeJson()),
  });
}

}  // namespace morvo::web
