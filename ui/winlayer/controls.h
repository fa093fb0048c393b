#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace morvo {

// A handle on one control of a dialog. It starts unattached; the dialog's
// control binding attaches it, and operations on an unattached handle (or one
// whose window has gone) do nothing.
class CWnd {
 public:
  void attach(QWidget* widget);

  // Places the control on the rectangle (x, y, width, height) in pixels of
  // the dialog's layout, drawn at the dialog's zoom, and asks for it to be
  // repainted.
  void moveWindow(int x, int y, int width, int height);
  // The text of a static text control or a button.
  void setWindowText(const QString& text);
  // Gives the control the keyboard focus, or the focus it will have when
  // its window is shown.
  void setFocus();
  // The name a screen reader gives the control.
  void setAccessibleName(const QString& name);
  // The control's widget; null while unattached.
  QWidget* widget() const { return widget_; }

 protected:
  QPointer<QWidget> widget_;
};

class CButton : public CWnd {};

class CStatic : public CWnd {
 public:
  // For a picture control: shows `bitmap`, which stays the caller's.
  void setBitmap(const QPixmap& bitmap);
};

}  // namespace morvo
