#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <ostream>

#include "ui/othello_dlg.h"
#include "ui/winlayer/picture_control.h"

// Shows a QString as its text in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace morvo::test {

// The main dialog made and shown at `zoom`, at the start of a game, with
// its window on the screen.
class ShownDialog {
 public:
  explicit ShownDialog(int zoom = 1);
  ~ShownDialog();

  COthelloDlg& dialog() { return dialog_; }
  const GameRecord& record() const { return dialog_.game().record(); }
  QWidget* client() const { return dialog_.client(); }
  QLabel* label(int id) const;
  QPushButton* button(int id) const;
  PictureControl* cell(int row, int col) const;
  // Taps the cell of row and column 1 to 8.
  void tap(int row, int col) const;

 private:
  COthelloDlg dialog_;
};

// A left click on `widget` at `pos` (its middle by default).
void click(QWidget* widget, QPoint pos = QPoint());
// A left click at `pos` in the coordinates of `client`, delivered to the
// control found there, as a click of the mouse would be.
void clickAt(QWidget* client, QPoint pos);

// Runs `open`, which shows a modal window and returns once it has closed.
// When the window is up it is handed to `handle`, which must close it.
// Returns false if no modal window came within a few seconds (the window
// that came late, if any, is then closed).
bool handleModal(const std::function<void()>& open, const std::function<void(QWidget*)>& handle);

// A bitmap resource as the file holds it.
QImage bitmapImage(int id);

}  // namespace morvo::test
