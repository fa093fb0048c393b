#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

namespace morvo {

// The cell the focus goes to from cell `index` (0 to 63, row by row) on the
// Qt `key` (layout::cellAfterKey); -1 when the key does not move the focus.
int cellAfterKey(int index, int key);

// The board's keyboard focus. The 64 cells are one stop of the Tab order,
// entered at the cell last in focus (a1 at first); on the board the arrow
// keys, Home and End move the focus from cell to cell.
class BoardFocus : public QObject {
 public:
  // `cells` row by row, from a1; lives as long as `parent`.
  BoardFocus(const std::array<QWidget*, 64>& cells, QObject* parent);

  // The cell that Tab enters the board at.
  QWidget* tabStop() const { return cells_[tabStop_]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeTabStop(int index);

  std::array<QPointer<QWidget>, 64> cells_;
  int tabStop_ = 0;
};

}  // namespace morvo
