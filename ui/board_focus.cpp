#include "board_focus.h"

#include <QKeyEvent>
#include <algorithm>
#include <optional>

#include "layout/board_keys.h"

namespace morvo {

namespace {

std::optional<layout::BoardKey> boardKey(int key) {
  switch (key) {
    case Qt::Key_Up: return layout::BoardKey::Up;
    case Qt::Key_Down: return layout::BoardKey::Down;
    case Qt::Key_Left: return layout::BoardKey::Left;
    case Qt::Key_Right: return layout::BoardKey::Right;
    case Qt::Key_Home: return layout::BoardKey::Home;
    case Qt::Key_End: return layout::BoardKey::End;
    default: return std::nullopt;
  }
}

}  // namespace

int cellAfterKey(int index, int key) {
  const std::optional<layout::BoardKey> boardKeyPressed = boardKey(key);
  return boardKeyPressed ? layout::cellAfterKey(index, *boardKeyPressed) : -1;
}

BoardFocus::BoardFocus(const std::array<QWidget*, 64>& cells, QObject* parent) : QObject(parent) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells_[i] = cells[i];
    cells[i]->installEventFilter(this);
  }
  makeTabStop(0);
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event) {
  const auto cell = std::find(cells_.begin(), cells_.end(), watched);
  if (cell == cells_.end()) return false;
  const int index = static_cast<int>(cell - cells_.begin());
  if (event->type() == QEvent::FocusIn) makeTabStop(index);
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const int next = cellAfterKey(index, key->key());
  if (next < 0) return false;
  if (cells_[next]) cells_[next]->setFocus(Qt::OtherFocusReason);
  return true;
}

// Only the tab stop takes the focus from Tab; the others are reached by the
// arrow keys. No cell takes it from a click, so that the mouse leaves the
// focus, and its frame, where they are.
void BoardFocus::makeTabStop(int index) {
  tabStop_ = index;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i])
      cells_[i]->setFocusPolicy(static_cast<int>(i) == index ? Qt::TabFocus : Qt::NoFocus);
  }
}

}  // namespace morvo
