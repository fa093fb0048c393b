// The menu bar and its menus drawn at the window's zoom, in the dialog's font.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>

#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

QMenuBar* menuBarOf(ShownDialog& shown) { return shown.dialog().window()->findChild<QMenuBar*>(); }

struct MenuHeights {
  int bar;
  int levelMenu;
};

MenuHeights menuHeightsAt(int zoom) {
  ShownDialog shown(zoom);
  QMenuBar* bar = menuBarOf(shown);
  return {bar->height(), bar->actions().at(1)->menu()->sizeHint().height()};
}

class MenuFont : public testing::TestWithParam<int> {};

TEST_P(MenuFont, IsTheDialogFontAtTheZoom) {
  const int zoom = GetParam();
  ShownDialog shown(zoom);
  const QFont labels = shown.label(IDC_LEVEL)->font();
  ASSERT_EQ(QFontInfo(labels).pixelSize(), 9 * zoom);
  QMenuBar* bar = menuBarOf(shown);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->font(), labels);
  EXPECT_GE(bar->height(), QFontMetrics(labels).height()) << "the titles fit the bar";
  for (const QAction* title : bar->actions()) {
    EXPECT_EQ(title->menu()->font(), labels) << title->iconText().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Zoom, MenuFont, testing::Values(1, 4), testing::PrintToStringParamName());

TEST(MenuZoom, AtZoom4TheBarAndTheMenusAreAboutFourTimesAsTallAsAtZoom1) {
  const MenuHeights one = menuHeightsAt(1);
  const MenuHeights four = menuHeightsAt(4);
  EXPECT_NEAR(static_cast<double>(four.bar) / one.bar, 4.0, 0.25) << one.bar << " " << four.bar;
  EXPECT_NEAR(static_cast<double>(four.levelMenu) / one.levelMenu, 4.0, 0.25)
      << one.levelMenu << " " << four.levelMenu;
}

}  // namespace
}  // namespace morvo::test
