/*
 * Turns a table of buttons into 16-bit words; popup indexes follow the order of the rows, so
 * moving a row changes which popup its button opens.
 */
#include "menu_bar_data.h"

#include <iterator>

#include "byte_buffer.h"
#include "res/resource.h"

namespace morvo::resgen {

namespace {

constexpr unsigned kNoImage = 0xFFFE;
constexpr unsigned kEnabled = 0x04;
constexpr unsigned kDropDownSizedToCaption = 0x08 | 0x10;

struct Button {
  int command;
  int caption;
};
constexpr Button kButtons[] = {
    {ID_MENUBAR_GAME, IDS_GAME},
    {ID_MENUBAR_LEVEL, IDS_LEVEL},
    {ID_MENUBAR_INFO, IDS_INFO},
};

}  // namespace

std::vector<std::uint8_t> mainMenuBarData() {
  ByteBuffer out;
  out.le16(IDR_MAINMENU);
  // Taken from the table, so it follows added rows: 2 words plus 3 buttons of 7 words make the 46
  // bytes.
  out.le16(std::size(kButtons));
  unsigned popup = 0;
  for (const Button &button : kButtons) {
    out.le16(kNoImage);
    out.le16(static_cast<unsigned>(button.command));
    out.le16(kEnabled);
    out.le16(kDropDownSizedToCaption);
    out.le16(static_cast<unsigned>(button.caption));
    out.le16(0);
    out.le16(popup++);
  }
  return out.bytes();
}

}  // namespace morvo::resgen
