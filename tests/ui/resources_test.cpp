// The resource files as the program reads them: the bitmaps, the icon, the
// command bar definition, the strings, the version block and the templates.

#include "ui/winlayer/resources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <cstdint>

#include "res/resource.h"

namespace morvo::test {
namespace {

// Checks the program's resources from two sides. The raw tests take a file's bytes through Qt's
// resource paths and decode them with the little-endian helpers, to pin the stored layout; the
// others call the loaders and parsers and compare the pictures, menus, version and templates they
// return. The tests share only the constant table of cell bitmaps, so they need no order among
// themselves. A resource that cannot be opened comes back as an empty array, so each raw test
// asserts the size before it reads at an offset.
QByteArray resourceBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes from the highest byte down, so bytes D6 07 00 00 give 0x7D6, 2006. The cast to an unsigned
// byte keeps a value of 0x80 or more from being sign-extended over the bits already gathered. The
// caller must know that at + 3 lies inside the array.
std::uint32_t le32(const QByteArray& bytes, int at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

unsigned le16(const QByteArray& bytes, int at) {
  return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

struct CellBitmap {
  int id;
  QColor frame;
  QColor field;
  QRect disc;  // the pixels that are neither frame nor field; empty for none
};

// QRect made from two points includes both corners: the dark disc covers 16 by 17 pixels, the hint
// 2 by 3.
const CellBitmap kCellBitmaps[] = {
    {IDB_DARK, {132, 132, 132}, {225, 222, 225}, QRect(QPoint(7, 5), QPoint(22, 21))},
    {IDB_LIGHT, {132, 132, 132}, {231, 222, 231}, QRect(QPoint(6, 5), QPoint(23, 21))},
    {IDB_EMPTY, {128, 128, 128}, {221, 225, 227}, QRect()},
    {IDB_HINT, {128, 128, 128}, {221, 225, 227}, QRect(QPoint(14, 13), QPoint(15, 15))},
};

class Bitmaps : public testing::TestWithParam<CellBitmap> {};

// A row of 29 one-byte pixels is padded to a multiple of four, 32, so the rows take 29 * 32 = 928
// bytes and the file 1078 + 928 = 2006.
TEST_P(Bitmaps, AreUncompressed8BitFilesOf29By29) {
  const QByteArray file = resourceBytes(QStringLiteral(":/res/bitmap/%1").arg(GetParam().id));
  ASSERT_EQ(file.size(), 2006);
  EXPECT_EQ(file.left(2), "BM");
  EXPECT_EQ(le32(file, 2), 2006u);   // file size
  EXPECT_EQ(le32(file, 10), 1078u);  // pixels after the 14 + 40 + 1024 header bytes
  EXPECT_EQ(le32(file, 14), 40u);    // info header size
  EXPECT_EQ(le32(file, 18), 29u);
  EXPECT_EQ(le32(file, 22), 29u);  // positive: stored bottom-up
  EXPECT_EQ(le16(file, 26), 1u);
  EXPECT_EQ(le16(file, 28), 8u);
  EXPECT_EQ(le32(file, 30), 0u);      // uncompressed
  EXPECT_EQ(le32(file, 34), 928u);    // 29 rows of 32 bytes
  EXPECT_EQ(file.size() - 14, 1992);  // the resource itself: header, palette and rows
}

// Compares only the bounding box of the picture, so a field-coloured pixel inside the disc does
// not fail the test.
TEST_P(Bitmaps, HaveTheirFrameFieldAndPicture) {
  const CellBitmap& bitmap = GetParam();
  const QImage image = loadBitmap(bitmap.id).toImage();
  ASSERT_EQ(image.size(), QSize(29, 29));
  QRect other;
  for (int y = 0; y < 29; ++y) {
    for (int x = 0; x < 29; ++x) {
      const QColor color = image.pixelColor(x, y);
      const bool edge = x == 0 || y == 0 || x == 28 || y == 28;
      if (edge) {
        EXPECT_EQ(color, bitmap.frame) << x << "," << y;
      } else if (color != bitmap.field) {
        // Uniting with a null rectangle gives the other one, so the first pixel starts the box and
        // later ones widen it. With no such pixel it stays null, which equals the QRect() expected
        // of the empty cell.
        other |= QRect(x, y, 1, 1);
      }
    }
  }
  EXPECT_EQ(other, bitmap.disc);
}

INSTANTIATE_TEST_SUITE_P(Cells, Bitmaps, testing::ValuesIn(kCellBitmaps),
                         [](const testing::TestParamInfo<CellBitmap>& param) {
                           // GoogleTest wants unique names of letters, digits and underscores; the
                           // bitmap ids serve as such.
                           return std::to_string(param.param.id);
                         });

// A plain test beside the parameterised ones: those run under the prefixed suite name
// Cells/Bitmaps, so the two do not clash.
TEST(Bitmaps, TheHintIsAGreyDotWithALighterRowBelow) {
  const QImage image = loadBitmap(IDB_HINT).toImage();
  for (int x : {14, 15}) {
    EXPECT_EQ(image.pixelColor(x, 13), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(x, 14), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(x, 15), QColor(192, 192, 192));
  }
}

TEST(Icon, HasA32And16PixelImageOf16ColoursWithAMask) {
  const QByteArray file = resourceBytes(QStringLiteral(":/res/icon/%1").arg(IDR_MAINFRAME));
  ASSERT_GE(file.size(), 6 + 2 * 16);
  EXPECT_EQ(le16(file, 2), 1u);  // an icon
  // Asserted, not just expected, because the loop reads two directory entries, at offsets 6 and
  // 22.
  ASSERT_EQ(le16(file, 4), 2u);
  const int sizes[] = {32, 16};
  for (int i = 0; i < 2; ++i) {
    const int entry = 6 + 16 * i;
    const int size = sizes[i];
    EXPECT_EQ(static_cast<std::uint8_t>(file[entry]), size);
    EXPECT_EQ(static_cast<std::uint8_t>(file[entry + 2]), 16);  // colours
    EXPECT_EQ(le16(file, entry + 6), 4u);                       // bits per pixel
    const int rowBytes = size * 4 / 8;
    const int maskRowBytes = 4;  // 32 or 16 one-bit pixels, padded to four bytes
    // Info header, 16 palette entries of four bytes, then picture and mask rows: 40 + 64 + 32 *
    // (16 + 4) = 744 for the big image, 40 + 64 + 16 * (8 + 4) = 296 for the small one.
    const std::uint32_t bytes = 40 + 16 * 4 + size * (rowBytes + maskRowBytes);
    EXPECT_EQ(le32(file, entry + 8), bytes);
    const int image = static_cast<int>(le32(file, entry + 12));
    EXPECT_EQ(le32(file, image + 8), static_cast<std::uint32_t>(2 * size));  // picture and mask
  }
  const QIcon icon = loadIcon(IDR_MAINFRAME);
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
}

TEST(Icon, TheBigImageIsTheNameOverFourDiscsOnWhite) {
  // The ratio of 1.0 keeps the pixmap at 32 device pixels on a scaled display too, so the
  // coordinates below hold.
  const QImage big = loadIcon(IDR_MAINFRAME).pixmap(QSize(32, 32), 1.0).toImage();
  ASSERT_EQ(big.size(), QSize(32, 32));
  int blackInName = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 32; ++x) blackInName += big.pixelColor(x, y) == Qt::black;
  }
  EXPECT_GT(blackInName, 40);
  EXPECT_EQ(big.pixelColor(0, 0), Qt::white);
  // Disc middles: hollow at top left and bottom right, filled on the other diagonal.
  EXPECT_EQ(big.pixelColor(10, 16), Qt::white);
  EXPECT_EQ(big.pixelColor(21, 16), Qt::black);
  EXPECT_EQ(big.pixelColor(10, 27), Qt::black);
  EXPECT_EQ(big.pixelColor(21, 27), Qt::white);
}

TEST(Icon, TheSmallImageUsesOnlyItsFiveColoursAndIsMasked) {
  const QImage small = loadIcon(IDR_MAINFRAME).pixmap(QSize(16, 16), 1.0).toImage();
  ASSERT_EQ(small.size(), QSize(16, 16));
  const QList<QColor> allowed = {Qt::blue, Qt::cyan, Qt::yellow, Qt::black, Qt::white};
  int clear = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const QColor color = small.pixelColor(x, y);
      // Masked pixels come out fully transparent; they are counted, not held to the colour list.
      if (color.alpha() == 0) {
        ++clear;
      } else {
        EXPECT_TRUE(allowed.contains(color)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(clear, 0);
}

TEST(CommandBar, Definition134OpensTheThreePopups) {
  const QByteArray bytes = resourceBytes(QStringLiteral(":/res/rcdata/%1").arg(IDR_MAINMENU));
  ASSERT_EQ(bytes.size(), 46);
  const std::optional<CommandBarDefinition> bar = loadCommandBar(IDR_MAINMENU);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->menuId, IDR_MAINMENU);
  ASSERT_EQ(bar->buttons.size(), 3u);
  const int commands[] = {ID_MENUBAR_GAME, ID_MENUBAR_LEVEL, ID_MENUBAR_INFO};
  const int captions[] = {IDS_GAME, IDS_LEVEL, IDS_INFO};
  const char* texts[] = {"Game", "Level", "Info"};
  const std::optional<MenuResource> menu = loadMenu(bar->menuId);
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->popups.size(), 3u);
  // Position i ties everything together: the button, its command, its caption string and the popup
  // it opens must keep the same order.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(menu->popups[i].text, texts[i]);
    const CommandBarButton& button = bar->buttons[i];
    EXPECT_EQ(button.imageIndex, 0xFFFE);
    EXPECT_EQ(button.commandId, commands[i]);
    EXPECT_EQ(button.state, 4);
    EXPECT_EQ(button.style, 0x18);
    EXPECT_EQ(button.captionStringId, captions[i]);
    EXPECT_EQ(button.unused, 0);
    EXPECT_EQ(button.popupIndex, i);
    EXPECT_EQ(loadString(captions[i]), texts[i]);
  }
}

TEST(CommandBar, AWrongSizeIsNoDefinition) {
  // The length is passed because the data holds zero bytes; read as a C string it would end after
  // the first byte.
  EXPECT_FALSE(parseCommandBar(QByteArray("\x86\x00\x03\x00", 4)));
  EXPECT_FALSE(parseCommandBar(QByteArray()));
}

TEST(VersionBlock, IsVersion1_0_0_1OfAnApplication) {
  const std::optional<VersionInfo> info = loadVersionInfo();
  ASSERT_TRUE(info);
  const std::array<int, 4> version = {1, 0, 0, 1};
  EXPECT_EQ(info->fileVersion, version);
  EXPECT_EQ(info->productVersion, version);
  // Ties the version block to the version the build defines, so both must change together.
  EXPECT_EQ(versionText(info->productVersion), MORVO_VERSION);
  EXPECT_EQ(info->targetOs, 4);
  EXPECT_EQ(info->fileType, 1);
  EXPECT_EQ(info->fileFlags, 0);
  EXPECT_EQ(info->language, "040904B0");
  // A missing key gives a marker instead of an empty text, so CompanyName and LegalTrademarks must
  // be present and empty, not merely absent.
  const auto text = [&info](const char* key) {
    for (const auto& [name, value] : info->strings) {
      if (name == key) return value;
    }
    return QStringLiteral("(missing)");
  };
  EXPECT_EQ(text("CompanyName"), "");
  EXPECT_EQ(text("LegalTrademarks"), "");
  EXPECT_EQ(text("FileVersion"), "1, 0, 0, 1");
  EXPECT_EQ(text("ProductVersion"), "1, 0, 0, 1");
  for (const char* key :
       {"FileDescription", "InternalName", "LegalCopyright", "OriginalFilename", "ProductName"}) {
    EXPECT_NE(text(key), "(missing)") << key;
  }
}

// The 69 are 64 cells, Pass and four labels. Cell ids run on from IDC_CELL_FIRST without a gap, in
// template order.
TEST(Templates, TheMainDialogHas69ControlsInTemplateOrder) {
  const std::optional<DialogTemplate> dialog = loadDialogTemplate(IDD_MAIN_DIALOG);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->caption, "morvo");
  ASSERT_EQ(dialog->controls.size(), 69u);
  for (int i = 0; i < 64; ++i) {
    const ControlTemplate& cell = dialog->controls[i];
    EXPECT_EQ(cell.id, IDC_CELL_FIRST + i);
    EXPECT_EQ(cell.style, 0x5000010Eu);
    // The template gives each cell the dark disc, whatever the square shows once a game starts.
    EXPECT_EQ(cell.imageId, IDB_DARK);
  }
  EXPECT_EQ(dialog->controls[64].id, IDC_PASS);
  EXPECT_EQ(dialog->controls[64].text, "Pass");
  const int labels[] = {IDC_COMPUTER_SCORE, IDC_HUMAN_SCORE, IDC_RESULT, IDC_LEVEL};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog->controls[65 + i].id, labels[i]);
  EXPECT_EQ(dialog->controls[68].text, "Amateur");
}

// Malformed text and an id without a template both end in an empty optional, which callers must
// test before use.
TEST(Templates, AnUnreadableTemplateIsNone) {
  EXPECT_FALSE(parseDialogTemplate("not json"));
  EXPECT_FALSE(loadDialogTemplate(999));
}

}  // namespace
}  // namespace morvo::test
