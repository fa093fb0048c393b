// The menu bar and its menus drawn at the window's zoom: at zoom 1 as every
// program's, then in a font and with spacing that grow with the zoom.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>

#include "ui_test_support.h"

namespace morvo::test {
namespace {

// Compares the menu bar and its menus across dialogs opened at different zooms. At zoom 1 the
// yardstick is a plain QMenuBar with the same titles; at zoom 4 it is the dialog at zoom 1.
QMenuBar* menuBarOf(ShownDialog& shown) { return shown.dialog().window()->findChild<QMenuBar*>(); }

struct MenuHeights {
  int bar;
  // Taken from the size hint, since the menu is not opened for the measurement.
  int levelMenu;
};

// The heights are copied out before the dialog is destroyed on return, so two calls measure two
// separate dialogs, one after the other.
MenuHeights menuHeightsAt(int zoom) {
  ShownDialog shown(zoom);
  QMenuBar* bar = menuBarOf(shown);
  return {bar->height(), bar->actions().at(1)->menu()->sizeHint().height()};
}

TEST(MenuFont, AtZoom1IsTheApplicationsMenuFontAndTheBarIsAsTallAsAPlainOne) {
  ShownDialog shown(1);
  QMenuBar* bar = menuBarOf(shown);
  ASSERT_NE(bar, nullptr);
  QMenuBar plain;
  for (const QAction* title : bar->actions()) plain.addMenu(title->iconText());
  // QFontInfo describes the font actually in use, where the QFont would only give the one asked
  // for.
  EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), QFontInfo(plain.font()).pixelSize());
  EXPECT_EQ(QFontInfo(bar->font()).family(), QFontInfo(plain.font()).family());
  // The plain bar is never shown, so its size hint stands in for a laid-out height.
  EXPECT_EQ(bar->height(), plain.sizeHint().height());
}

TEST(MenuFont, GrowsWithTheZoomInTheBarAndEveryMenu) {
  ShownDialog one(1);
  const int zoom1Pixels = QFontInfo(menuBarOf(one)->font()).pixelSize();
  ShownDialog four(4);
  QMenuBar* bar = menuBarOf(four);
  EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), 4 * zoom1Pixels);
  EXPECT_GE(bar->height(), QFontMetrics(bar->font()).height()) << "the titles fit the bar";
  for (const QAction* title : bar->actions()) {
    EXPECT_EQ(title->menu()->font(), bar->font()) << title->iconText().toStdString();
  }
}

TEST(MenuZoom, AtZoom4TheBarAndTheMenusAreAboutFourTimesAsTallAsAtZoom1) {
  const MenuHeights one = menuHeightsAt(1);
  const MenuHeights four = menuHeightsAt(4);
  // The cast keeps the fraction: heights of 20 and 95 give 4.75 and fail, while integer division
  // would give 4 and pass.
  EXPECT_NEAR(static_cast<double>(four.bar) / one.bar, 4.0, 0.25) << one.bar << " " << four.bar;
  EXPECT_NEAR(static_cast<double>(four.levelMenu) / one.levelMenu, 4.0, 0.25)
      << one.levelMenu << " " << four.levelMenu;
}

}  // namespace
}  // namespace morvo::test
