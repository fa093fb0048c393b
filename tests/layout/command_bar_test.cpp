/*
 * Checks the parser of command bar definitions on the game's own file and on small byte arrays
 * written out by hand. The file must agree with the resource ids, while the arrays pin down the
 * byte order, the field order and the exact size a definition must have.
 */
#include "layout/command_bar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "res/resource.h"

namespace morvo::layout {
namespace {

// A file that can't be opened gives no bytes, which the parser turns down, so the test stops at
// its ASSERT_TRUE.
std::vector<std::uint8_t> fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CommandBar, TheGamesDefinitionOpensTheThreePopupsInOrder) {
  const auto bar = parseCommandBar(fileBytes(MORVO_COMMAND_BAR_FILE));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->menuId, IDR_MAINMENU);
  ASSERT_EQ(bar->buttons.size(), 3u);
  const int captions[] = {IDS_GAME, IDS_LEVEL, IDS_INFO};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bar->buttons[i].captionStringId, captions[i]);
    EXPECT_EQ(bar->buttons[i].popupIndex, i);
  }
}

// Words are little-endian, and every one of a button's seven lands in its field.
TEST(CommandBar, ReadsEachWordOfAButton) {
  // Menu id 0x86, a count of 1, then seven words: 0A 80 reads as 0x800A, which is 32778.
  const std::vector<std::uint8_t> bytes = {0x86, 0x00, 0x01, 0x00, 0xFE, 0xFF, 0x0A, 0x80, 0x04,
                                           0x00, 0x18, 0x00, 0x0C, 0x80, 0x07, 0x00, 0x02, 0x01};
  const auto bar = parseCommandBar(bytes);
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->buttons.size(), 1u);
  EXPECT_EQ(bar->buttons[0], (CommandBarButton{0xFFFE, 32778, 4, 0x18, 32780, 7, 0x0102}));
}

TEST(CommandBar, ASizeThatDoesNotMatchTheButtonCountIsNoDefinition) {
  // The size must be 4 + 14 * count: four bytes with a count of 1 fall short of 18, and five with
  // a count of 0 are one too many.
  const std::vector<std::vector<std::uint8_t>> wrong = {
      {}, {0x86, 0x00, 0x01}, {0x86, 0x00, 0x01, 0x00}, {0x86, 0x00, 0x00, 0x00, 0x00}};
  for (const auto& bytes : wrong) EXPECT_FALSE(parseCommandBar(bytes)) << bytes.size();
  EXPECT_TRUE(parseCommandBar(std::vector<std::uint8_t>{0x86, 0x00, 0x00, 0x00}));
}

}  // namespace
}  // namespace morvo::layout
