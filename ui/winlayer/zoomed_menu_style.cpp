#include "zoomed_menu_style.h"

#include <QMenu>
#include <algorithm>
#include <array>
#include <map>

#include "dialog_font.h"

namespace morvo {

namespace {

// The style's spacing of menus: margins, panels and the column of check
// marks and icons.
constexpr std::array<QStyle::PixelMetric, 8> kSpacingMetrics = {
    QStyle::PM_MenuBarPanelWidth, QStyle::PM_MenuBarItemSpacing, QStyle::PM_MenuBarHMargin,
    QStyle::PM_MenuBarVMargin,    QStyle::PM_MenuPanelWidth,     QStyle::PM_MenuHMargin,
    QStyle::PM_MenuVMargin,       QStyle::PM_SmallIconSize,
};

constexpr std::array<QStyle::ContentsType, 4> kMenuContents = {
    QStyle::CT_MenuBarItem, QStyle::CT_MenuBar, QStyle::CT_MenuItem, QStyle::CT_Menu};

template <typename Value, std::size_t Size>
bool listed(const std::array<Value, Size>& values, Value value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

ZoomedMenuStyle::ZoomedMenuStyle(int zoom) : zoom_(zoom) {}

int ZoomedMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
  const int base = MenuKeysStyle::pixelMetric(metric, option, widget);
  return listed(kSpacingMetrics, metric) ? base * zoom_ : base;
}

// The texts' size comes from the zoomed font; what the style adds around
// them is zoomed here.
QSize ZoomedMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                        const QSize& contents, const QWidget* widget) const {
  const QSize base = MenuKeysStyle::sizeFromContents(type, option, contents, widget);
  return listed(kMenuContents, type) ? contents + (base - contents) * zoom_ : base;
}

void zoomMenuBar(QMenuBar* bar, int zoom) {
  auto* style = bar->findChild<ZoomedMenuStyle*>(QString(), Qt::FindDirectChildrenOnly);
  if (!style) {
    style = new ZoomedMenuStyle(zoom);
    style->setParent(bar);
  }
  style->setZoom(zoom);
  const QFont font = zoomedFont(menuFont(), zoom);
  // Taking the style again makes the bar and the menus measure themselves anew.
  bar->setStyle(style);
  bar->setFont(font);
  for (const QAction* title : bar->actions()) {
    if (QMenu* menu = title->menu()) {
      menu->setStyle(style);
      menu->setFont(font);
    }
  }
}

// A bar is laid out to measure it, once a zoom: the window asks on every
// resize, for several zooms.
int menuBarHeight(int zoom) {
  static std::map<int, int> heights;
  if (const auto known = heights.find(zoom); known != heights.end()) return known->second;
  QMenuBar bar;
  bar.addMenu(QStringLiteral("Game"));
  zoomMenuBar(&bar, zoom);
  return heights[zoom] = bar.sizeHint().height();
}

}  // namespace morvo
