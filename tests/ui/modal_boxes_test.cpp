// The two modal windows: the refusal of Swap sides and the About box.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <vector>

#include "engine/text_catalogue.h"
#include "res/resource.h"
#include "ui/winlayer/dialog_commands.h"
#include "ui/winlayer/picture_control.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// The game's state that a refused command or the About box must leave alone.
void expectSameGame(const GameRecord& now, const GameRecord& before) {
  // The sizes are those of whole arrays, since they are members of the record and not pointers.
  // The level's gates are not compared here, so a test that cares about the level must check it
  // separately.
  EXPECT_EQ(std::memcmp(now.board, before.board, sizeof before.board), 0);
  EXPECT_EQ(std::memcmp(now.weight, before.weight, sizeof before.weight), 0);
  EXPECT_EQ(std::memcmp(now.hint, before.hint, sizeof before.hint), 0);
  EXPECT_EQ(now.moveNumber, before.moveNumber);
  EXPECT_EQ(now.computerDiscs, before.computerDiscs);
  EXPECT_EQ(now.humanDiscs, before.humanDiscs);
  EXPECT_EQ(now.computerPassed, before.computerPassed);
  EXPECT_EQ(now.humanMustPass, before.humanMustPass);
}

// Each call stands inside handleModal, so that a box opened by the command meets a handler that
// closes it.
void trigger(ShownDialog& shown, const char* action) {
  shown.dialog().window()->findChild<QAction*>(action)->trigger();
}

TEST(SwapRefusal, AfterTheFirstMoveAMessageSaysSoAndNothingChanges) {
  ShownDialog shown;
  // A move has to be played first: on an untouched board Swap sides is carried out and no box
  // appears.
  shown.tap(3, 4);
  // A copy, taken after the tap, so that the reply to it is part of the state that must not
  // change.
  const GameRecord before = shown.record();
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  const bool shownBox = handleModal([&] { trigger(shown, "ID_GAME_SWAPSIDES"); },
                                    [&](QWidget* modal) {
                                      auto* box = qobject_cast<QMessageBox*>(modal);
                                      // A failed ASSERT leaves only this lambda, not the test. The
                                      // variables outside then keep their starting values, which
                                      // the checks below reject.
                                      ASSERT_NE(box, nullptr);
                                      text = box->text();
                                      icon = box->icon();
                                      buttons = box->buttons().size();
                                      box->button(QMessageBox::Ok)->click();
                                    });
  ASSERT_TRUE(shownBox);
  EXPECT_EQ(text, "Click on New Game first...");
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_EQ(buttons, 1);
  expectSameGame(shown.record(), before);
}

// The pixel size of the refusal's text in a window at `zoom`.
int refusalTextPixels(int zoom) {
  ShownDialog shown(zoom);
  shown.tap(3, 4);
  // Stays 0 if no label carries the message, which the caller rejects.
  int pixels = 0;
  const bool shownBox = handleModal([&] { trigger(shown, "ID_GAME_SWAPSIDES"); },
                                    [&](QWidget* modal) {
                                      auto* box = qobject_cast<QMessageBox*>(modal);
                                      ASSERT_NE(box, nullptr);
                                      // The message's label is told from the box's other labels by
                                      // its text. QFontInfo gives the pixel size in use, even
                                      // where the font was asked for in points.
                                      for (const QLabel* label : box->findChildren<QLabel*>()) {
                                        if (label->text() == box->text())
                                          pixels = QFontInfo(label->font()).pixelSize();
                                      }
                                      box->button(QMessageBox::Ok)->click();
                                    });
  EXPECT_TRUE(shownBox) << "zoom " << zoom;
  return pixels;
}

// The message box grows with the window: its text is drawn at the window's
// zoom, as the window's own texts are.
TEST(SwapRefusal, TheMessageIsDrawnAtTheWindowsZoom) {
  const int atZoom1 = refusalTextPixels(1);
  // Without this check a size of 0 would pass at each zoom, as 2 * 0 and 3 * 0 are 0 too. With 13
  // pixels at zoom 1, say, the test wants 26 and 39.
  ASSERT_GT(atZoom1, 0);
  for (const int zoom : {2, 3}) EXPECT_EQ(refusalTextPixels(zoom), zoom * atZoom1) << zoom;
}

TEST(SwapRefusal, ATranslationWithMarkupIsShownAsPlainText) {
  // Under Qt::AutoText tags like these would make the label render rich text, so the string tells
  // the two formats apart.
  const std::string markup = "<h1>Erst</h1><img src=\"/tmp/x.png\"><a href=\"x\">Neues Spiel</a>";
  installTextCatalogue({{"Click on New Game first...", markup}});
  ShownDialog shown;
  shown.tap(3, 4);
  // Starts at a value that fails the check below, so the test cannot pass if the handler never
  // runs.
  Qt::TextFormat format = Qt::AutoText;
  QString shownText;
  handleModal([&] { trigger(shown, "ID_GAME_SWAPSIDES"); },
              [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                format = box->textFormat();
                // Qt itself gives this object name to the label that holds a message box's text.
                const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                shownText = label->text();
                box->button(QMessageBox::Ok)->click();
              });
  // The catalogue outlives the dialog, so the markup is replaced by an empty one before later
  // tests run in this process. The ASSERTs above leave only the handler, so this line is still
  // reached.
  installTextCatalogue({});
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shownText.toStdString(), markup);
}

TEST(SwapRefusal, NoMessageBeforeTheFirstMove) {
  ShownDialog shown;
  // The handler is there only to close a box that should not come up.
  const bool shownBox = handleModal([&] { trigger(shown, "ID_GAME_SWAPSIDES"); },
                                    [](QWidget* modal) { modal->close(); });
  EXPECT_FALSE(shownBox);
  // The swap was carried out: the computer has made the opening move.
  EXPECT_EQ(shown.record().moveNumber, 1);
}

TEST(AboutBox, ShowsItsTextsAndIconAndClosesWithOk) {
  ShownDialog shown;
  shown.tap(3, 4);
  const GameRecord before = shown.record();
  const QString levelBefore = shown.label(IDC_LEVEL)->text();
  QStringList texts;
  QString caption;
  QSize iconSize;
  const bool opened =
      handleModal([&] { trigger(shown, "ID_INFO_ABOUT"); },
                  [&](QWidget* box) {
                    caption = box->windowTitle();
                    // The texts are gathered in the order findChildren yields the labels, and the
                    // expected list below depends on that order and on the trailing blanks.
                    for (const QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
                    for (const PictureControl* icon : box->findChildren<PictureControl*>()) {
                      // The size is taken in device-independent pixels, so the check holds at any
                      // scale factor: a 64 x 64 picture at ratio 2 counts as 32 x 32. With no icon
                      // at all iconSize stays invalid and fails.
                      iconSize = icon->picture().deviceIndependentSize().toSize();
                    }
                    // The dialog's buttons carry their command number as object name.
                    QPushButton* ok = box->findChild<QPushButton*>(QString::number(IDOK));
                    ASSERT_NE(ok, nullptr);
                    EXPECT_EQ(ok->text(), "OK");
                    EXPECT_TRUE(ok->isDefault());
                    click(ok);
                  });
  ASSERT_TRUE(opened);
  EXPECT_EQ(caption, "Dialog");
  EXPECT_EQ(texts, QStringList({"Morvo othello for Pocket PC ", "Version 1.0   freeware    /     ",
                                "Morvo developers", "morvo@example.org", "example.org/morvo"}));
  EXPECT_EQ(iconSize, QSize(32, 32));
  expectSameGame(shown.record(), before);
  // Checked apart from the record, because expectSameGame does not look at the level.
  EXPECT_EQ(shown.label(IDC_LEVEL)->text(), levelBefore);
}

TEST(AboutBox, EachOpeningIsANewBox) {
  ShownDialog shown;
  std::vector<QWidget*> boxes;
  for (int i = 0; i < 2; ++i) {
    handleModal([&] { trigger(shown, "ID_INFO_ABOUT"); },
                [&](QWidget* box) {
                  boxes.push_back(box);
                  box->close();
                });
  }
  // Only the number of entries is used, one for each trigger; the pointers are not followed once
  // the boxes have closed.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Escape closes either box, as OK does, and leaves the game as it was.
class EscapeKey : public testing::TestWithParam<const char*> {};

TEST_P(EscapeKey, ClosesTheBox) {
  ShownDialog shown;
  // Swap sides opens its box only after a move, while About opens at any time, so the move serves
  // both cases.
  shown.tap(3, 4);
  const GameRecord before = shown.record();
  bool closedByEscape = false;
  const bool opened = handleModal([&] { trigger(shown, GetParam()); },
                                  [&](QWidget* box) {
                                    QTest::keyClick(box, Qt::Key_Escape);
                                    // Noted before the fallback below, which would otherwise hide
                                    // that Escape had no effect. The fallback closes a box that is
                                    // still open, so that the test can go on and fail by its
                                    // expectation.
                                    closedByEscape = !box->isVisible();
                                    if (!closedByEscape) box->close();
                                  });
  ASSERT_TRUE(opened);
  EXPECT_TRUE(closedByEscape);
  expectSameGame(shown.record(), before);
  // Escape must end with the box and not close the game's window behind it.
  EXPECT_TRUE(shown.dialog().window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Boxes, EscapeKey, testing::Values("ID_INFO_ABOUT", "ID_GAME_SWAPSIDES"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           // Drops the leading "ID_", so "ID_INFO_ABOUT" gives the test name
                           // "INFO_ABOUT".
                           return std::string(param.param).substr(3);
                         });

}  // namespace
}  // namespace morvo::test
