#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace morvo {

// Frames `control` (the Pass button, on the window's zoomed client) while it
// has the focus, once the player has pressed a key in the application, as
// the board's cells frame theirs; a player who only uses the mouse sees the
// control as it always was. Lives as long as the control.
class KeyboardFocusMark : public QObject {
 public:
  explicit KeyboardFocusMark(QWidget* control);
  ~KeyboardFocusMark() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paintMark();

  QPointer<QWidget> control_;
  bool keyboardUsed_ = false;
};

}  // namespace morvo
