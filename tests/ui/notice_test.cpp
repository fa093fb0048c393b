// The notice over the board: a refused tap or Pass, Morvo's pass and the
// player's turn to pass are shown there, in the window's font at the zoom,
// until the next input, which is then taken as usual.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "engine/position_text.h"
#include "res/resource.h"
#include "ui/board_motion.h"
#include "ui/look_settings.h"
#include "ui/winlayer/zoomed_client.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// The notice shown, if any.
QLabel* noticeOf(const ShownDialog& shown) {
  QLabel* notice = shown.client()->findChild<QLabel*>(QStringLiteral("boardNotice"));
  return notice && notice->isVisible() ? notice : nullptr;
}

// The notices are gone once the event loop has run.
bool noticeGone(const ShownDialog& shown) {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return shown.client()->findChild<QLabel*>(QStringLiteral("boardNotice")) == nullptr;
}

void tapSquare(ShownDialog& shown, const char* name) {
  const int square = squareFromName(name).value_or(0);
  shown.tap(squareRow(square), squareCol(square));
}

void trigger(ShownDialog& shown, const char* action) {
  shown.dialog().window()->findChild<QAction*>(action)->trigger();
}

// An Amateur game in which Morvo's last reply leaves the player no move.
void playUntilThePlayerMustPass(ShownDialog& shown) {
  for (const char* square : {"d3", "d6", "f5", "g3", "b4", "d2", "d7", "b6", "f3", "h3", "h5", "g6",
                             "g7", "g2", "c3", "b1", "b3", "g8", "e8", "e1", "c1", "f1", "g1"}) {
    tapSquare(shown, square);
  }
  EXPECT_EQ(shown.record().humanMustPass, 1);
}

// A Grand Master game in which Morvo passes while the player can move.
void playUntilMorvoPasses(ShownDialog& shown) {
  trigger(shown, "ID_LEVEL_GRANDMASTER");
  for (const char* square :
       {"d3", "e6", "f6", "c3", "c4", "f4", "c2", "b3", "a4", "b5", "a2", "e7", "f2", "e2", "e1",
        "b2", "c8", "g5", "c7", "h4", "f8", "h7", "a8", "h2", "g7", "g2", "d8", "g1", "g8", "a7"}) {
    tapSquare(shown, square);
  }
}

struct NoticeCase {
  const char* name;
  std::function<void(ShownDialog&)> steps;
  const char* notice;
};

class Notices : public testing::TestWithParam<NoticeCase> {};

TEST_P(Notices, ShowWhatThePlayerMustNotMissOverTheBoard) {
  ShownDialog shown;
  GetParam().steps(shown);
  const QLabel* notice = noticeOf(shown);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text().toStdString(), GetParam().notice);
  EXPECT_EQ(notice->font(), shown.client()->font());
  const QRect board = shown.cell(1, 1)->geometry().united(shown.cell(8, 8)->geometry());
  EXPECT_TRUE(board.contains(notice->geometry())) << GetParam().name;
  EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
  // The labels keep their own texts.
  const GameRecord& rec = shown.record();
  EXPECT_EQ(shown.label(IDC_COMPUTER_SCORE)->text(), QString("Morvo: %1").arg(rec.computerDiscs));
  EXPECT_EQ(shown.label(IDC_HUMAN_SCORE)->text(), QString("You: %1").arg(rec.humanDiscs));
  EXPECT_EQ(shown.label(IDC_RESULT)->text().trimmed(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Notices,
    testing::Values(NoticeCase{"TapRefused", [](ShownDialog& s) { tapSquare(s, "c3"); },
                               "c3: you cannot play there."},
                    NoticeCase{"PassRefused", [](ShownDialog& s) { click(s.button(IDC_PASS)); },
                               "You cannot pass now: you have a move."},
                    NoticeCase{"PlayerMustPass", playUntilThePlayerMustPass,
                               "You have no move: press Pass."},
                    NoticeCase{"MorvoPassed", playUntilMorvoPasses, "Morvo passed."}),
    [](const testing::TestParamInfo<NoticeCase>& param) { return param.param.name; });

// The next input dismisses the notice and is then taken as usual.
struct Dismissal {
  const char* name;
  std::function<void(ShownDialog&)> input;
  std::function<void(ShownDialog&)> check;
};

class NoticeDismissed : public testing::TestWithParam<Dismissal> {};

TEST_P(NoticeDismissed, ByTheNextInputWhichIsTaken) {
  ShownDialog shown;
  ASSERT_TRUE(QTest::qWaitForWindowActive(shown.dialog().window()));
  tapSquare(shown, "c3");
  ASSERT_NE(noticeOf(shown), nullptr);
  GetParam().input(shown);
  EXPECT_TRUE(noticeGone(shown));
  GetParam().check(shown);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NoticeDismissed,
    testing::Values(
        // The tap lands on a cell under the notice.
        Dismissal{"TapUnderTheNotice", [](ShownDialog& s) { tapSquare(s, "e6"); },
                  [](ShownDialog& s) { EXPECT_EQ(s.record().moveNumber, 2); }},
        Dismissal{"Key",
                  [](ShownDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
                  [](ShownDialog& s) { EXPECT_TRUE(s.cell(1, 1)->hasFocus()); }},
        Dismissal{"Menu", [](ShownDialog& s) { trigger(s, "ID_LEVEL_EXPERT"); },
                  [](ShownDialog& s) {
                    EXPECT_EQ(s.label(IDC_LEVEL)->text(), "Expert");
                    EXPECT_EQ(s.record().moveNumber, 0);
                  }}),
    [](const testing::TestParamInfo<Dismissal>& param) { return param.param.name; });

// The notice grows with the zoom, as the window's font does, whether shown
// at that zoom or there when the zoom changes.
TEST(Notices, AreDrawnAtTheZoom) {
  QRect atOne;
  for (const int zoom : {1, 3}) {
    ShownDialog shown(zoom);
    tapSquare(shown, "c3");
    const QLabel* notice = noticeOf(shown);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->font(), shown.client()->font());
    if (zoom == 1) {
      atOne = notice->geometry();
      qobject_cast<ZoomedClient*>(shown.client())->setZoom(3);
      EXPECT_EQ(notice->font(), shown.client()->font());
    }
    EXPECT_EQ(notice->width(), atOne.width() * 3);
    EXPECT_EQ(notice->x(), atOne.x() * 3);
    EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
  }
}

// With motion, the notice waits for the board to come to rest, so that it
// hides no mark of the reply.
TEST(Notices, WaitForTheMotionToRest) {
  setLookSettings({.motion = true});
  ShownDialog shown;
  setLookSettings({});
  auto* motion = shown.client()->findChild<BoardMotion*>(QStringLiteral("boardMotion"));
  motion->setTimed(false);
  playUntilThePlayerMustPass(shown);
  ASSERT_TRUE(motion->running());
  EXPECT_EQ(noticeOf(shown), nullptr);
  while (motion->running()) motion->advance();
  ASSERT_NE(noticeOf(shown), nullptr);
  EXPECT_EQ(noticeOf(shown)->text(), "You have no move: press Pass.");
}

}  // namespace
}  // namespace morvo::test
