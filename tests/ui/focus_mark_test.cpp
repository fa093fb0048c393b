// The Pass button shows that it has the keyboard focus once the keyboard is
// used; a player who only uses the mouse sees it as it always was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

QImage passPicture(const ShownDialog& shown) { return shown.button(IDC_PASS)->grab().toImage(); }

// The Pass button at start-up, before any input.
QImage untouchedPass() {
  ShownDialog shown;
  EXPECT_TRUE(QTest::qWaitForWindowActive(shown.dialog().window()));
  return passPicture(shown);
}

struct FocusCase {
  const char* name;
  std::function<void(ShownDialog&)> input;
  bool marked;
};

class PassFocusMark : public testing::TestWithParam<FocusCase> {};

TEST_P(PassFocusMark, ShowsOnceTheKeyboardIsUsed) {
  const QImage untouched = untouchedPass();
  ShownDialog shown;
  ASSERT_TRUE(QTest::qWaitForWindowActive(shown.dialog().window()));
  GetParam().input(shown);
  ASSERT_TRUE(shown.button(IDC_PASS)->hasFocus());
  const QImage picture = passPicture(shown);
  EXPECT_EQ(picture != untouched, GetParam().marked);
  // The mark: a line of the highlight colour two pixels inside the edge.
  const QColor highlight = shown.button(IDC_PASS)->palette().color(QPalette::Highlight);
  EXPECT_EQ(picture.pixelColor(2, picture.height() / 2) == highlight, GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PassFocusMark,
    testing::Values(FocusCase{"Nothing", [](ShownDialog&) {}, false},
                    FocusCase{"MouseTaps",
                              [](ShownDialog& s) {
                                s.tap(1, 1);
                                s.tap(3, 4);
                              },
                              false},
                    FocusCase{"TabThereAndBack",
                              [](ShownDialog& s) {
                                QTest::keyClick(s.button(IDC_PASS), Qt::Key_Tab);
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                              },
                              true},
                    FocusCase{
                        "AKeyThatMovesNothing",
                        [](ShownDialog& s) { QTest::keyClick(s.button(IDC_PASS), Qt::Key_Shift); },
                        true}),
    [](const testing::TestParamInfo<FocusCase>& param) { return param.param.name; });

}  // namespace
}  // namespace morvo::test
