#include "dialog_window.h"

#include <QCloseEvent>
#include <QShortcut>
#include <utility>

#include "dialog_commands.h"

namespace morvo {

namespace {

// A window of its own on the desktop when it has no owner; a dialog above
// its owner otherwise. Either way with a close box and no other buttons but
// minimising and maximising the main window.
Qt::WindowFlags framing(const QWidget* owner) {
  const Qt::WindowFlags common =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  return owner ? Qt::Dialog | common
               : Qt::Window | common | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
}

}  // namespace

DialogWindow::DialogWindow(QWidget* owner, std::function<void(int)> sendCommand)
    : QDialog(owner, framing(owner)), sendCommand_(std::move(sendCommand)) {
  // A window of its own ends on Ctrl+Q, the desktops' Quit key, as on its
  // close box.
  if (owner) return;
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, [this] { sendCommand_(IDOK); });
}

void DialogWindow::setResizeHandler(std::function<void()> handler) {
  resized_ = std::move(handler);
}

void DialogWindow::reject() { sendCommand_(IDCANCEL); }

void DialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  sendCommand_(IDOK);
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (resized_) resized_();
}

}  // namespace morvo
