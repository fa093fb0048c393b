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

// The texts written here are names and words that need no escapes.
std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

std::string member(std::string_view name, const std::string& value) {
  return quoted(name) + ':' + value;
}

std::string joined(char open, const std::vector<std::string>& items, char close) {
  std::string text(1, open);
  for (const std::string& item : items) {
    if (text.size() > 1) text += ',';
    text += item;
  }
  return text + close;
}

std::string object(const std::vector<std::string>& members) { return joined('{', members, '}'); }
std::string array(const std::vector<std::string>& items) { return joined('[', items, ']'); }

std::string numbers(std::initializer_list<int> values) {
  std::vector<std::string> items;
  for (const int value : values) items.push_back(std::to_string(value));
  return array(items);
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
  return array(items);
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
  for (const auto& [id, rect] : controls) members.push_back(member(id, rectJson(rect)));
  return object(members);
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
    members.push_back(member(std::string_view(&picture.shown, 1), quoted(picture.name)));
  }
  return object(members);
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
    rounds.push_back(member(picture.name, object({member("bounds", rectJson(round.bounds)),
                                                  member("fill", colourJson(round.fill)),
                                                  member("outline", colourJson(round.outline))})));
  }
  return object({member("cell", colourJson(layout::kHighContrastCell)),
                 member("frame", colourJson(layout::kHighContrastFrame)),
                 member("rounds", object(rounds))});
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
    members.push_back(member(boardKeyName(key), array(targets)));
  }
  return object(members);
}

// The room the main dialog takes at each zoom from 1, between the menu bar
// and the status line, which the page measures and leaves out of its room.
std::string zoomRoomsJson() {
  std::vector<std::string> rooms;
  for (int zoom = 1; zoom <= layout::kLargestPageZoom; ++zoom) {
    const layout::Size room = layout::roomAtZoom(layout::mainDialogExtent(), {0, 0}, zoom);
    rooms.push_back(numbers({room.width, room.height}));
  }
  return array(rooms);
}

std::string fontPixelsJson(const PageResources& resources) {
  std::vector<std::string> members;
  for (const auto& [dialog, points] : resources.dialogFontPoints) {
    members.push_back(member(dialog, std::to_string(layout::dialogFontPixels(points))));
  }
  return object(members);
}

std::string dialogFontFamiliesJson() {
  std::vector<std::string> families;
  for (const std::string_view family : layout::kDialogFontFamilies)
    families.push_back(quoted(family));
  return array(families);
}

std::string menuBarJson(const PageResources& resources) {
  std::vector<std::string> buttons;
  for (const layout::CommandBarButton& button : resources.commandBar.buttons) {
    buttons.push_back(object({member("caption", std::to_string(button.captionStringId)),
                              member("popup", std::to_string(button.popupIndex))}));
  }
  return array(buttons);
}

std::string menuWordsJson() {
  std::vector<std::string> members;
  for (const layout::MenuCommand& command : layout::menuCommands()) {
    members.push_back(member(std::to_string(command.id), quoted(command.word)));
  }
  return object(members);
}

std::string menuKeysJson() { return object({member("firstMenu", quoted(layout::kFirstMenuKey))}); }

std::string wordsJson() {
  std::vector<std::string> levels;
  for (const Level level : kAllLevels) levels.push_back(quoted(levelKeyword(level)));
  return object(
      {member("pass", quoted(kPassWord)), member("about", quoted(layout::kAboutWord)),
       member("review", quoted(layout::kReviewWord)), member("copy", quoted(layout::kCopyGameWord)),
       member("paste", quoted(layout::kPasteGameWord)), member("share", quoted(layout::kShareWord)),
       member("showLastMove", quoted(layout::kShowLastMoveWord)), member("levels", array(levels))});
}

// What the page's own commands tell once done, in English.
std::string sentencesJson() {
  return object({member("gameCopied", quoted(kSpokenGameCopied)),
                 member("linkCopied", quoted(kSpokenLinkCopied)),
                 member("linkShared", quoted(kSpokenLinkShared))});
}

std::string replyMotionJson() {
  return object({member("humanMoveBeat", std::to_string(layout::kHumanMoveBeat)),
                 member("replyBeat", std::to_string(layout::kReplyBeat)),
                 member("fadeSteps", std::to_string(layout::kFadeSteps)),
                 member("fadeStepBeat", std::to_string(layout::kFadeStepBeat)),
                 member("hintBeat", std::to_string(layout::kHintBeat))});
}

std::string cssColour(const layout::MarkColour& colour) {
  return quoted("rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
                std::to_string(colour.blue) + ")");
}

std::string cellMarksJson() {
  return object({member("inset", std::to_string(layout::kMarkInset)),
                 member("lineWidth", std::to_string(layout::kMarkLineWidth)),
                 member("bracketLength", std::to_string(layout::kMarkBracketLength)),
                 member("lastMoveSide", std::to_string(layout::kLastMoveMarkerSide)),
                 member("dark", cssColour(layout::kMarkDark)),
                 member("light", cssColour(layout::kMarkLight))});
}

std::string noticeJson() {
  return object({member("sideMargin", std::to_string(layout::kNoticeSideMargin)),
                 member("textMargin", std::to_string(layout::kNoticeTextMargin))});
}

std::string languageStandInsJson() {
  std::vector<std::string> members;
  for (const catalogue::LanguageStandIn& standIn : catalogue::kLanguageStandIns) {
    members.push_back(member(standIn.name, quoted(standIn.catalogue)));
  }
  return object(members);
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

std::string layoutJson(const PageResources& resources) {
  const layout::Size extent = layout::mainDialogExtent();
  return object({
      member("extent", numbers({extent.width, extent.height})),
      member("zoomRooms", zoomRoomsJson()),
      member("boardSide", std::to_string(layout::kBoardSide)),
      member("cells",
             eachSquare([](int row, int col) { return rectJson(layout::cellRect(row, col)); })),
      member("controls", controlsJson()),
      member("squares", eachSquare([](int row, int col) {
               return quoted(squareName(squareIndex(row, col)));
             })),
      member("cellBitmaps", cellBitmapsJson()),
      member("highContrast", highContrastJson()),
      member("boardKeys", boardKeysJson()),
      member("fontPixels", fontPixelsJson(resources)),
      member("dialogFontFamilies", dialogFontFamiliesJson()),
      member("baseUnitLetters", quoted(layout::kBaseUnitLetters)),
      member("menuBar", menuBarJson(resources)),
      member("menuWords", menuWordsJson()),
      member("menuKeys", menuKeysJson()),
      member("words", wordsJson()),
      member("languageStandIns", languageStandInsJson()),
      member("heldSentence", quoted(kSpokenHeld)),
      member("sentences", sentencesJson()),
      member("replyMotion", replyMotionJson()),
      member("cellMarks", cellMarksJson()),
      member("notice", noticeJson()),
  });
}

}  // namespace morvo::web
