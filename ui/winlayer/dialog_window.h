#pragma once

#include <QDialog>
#include <functional>

namespace morvo {

// The top-level window of a dialog. The close box sends the OK command and
// the Escape key the Cancel command to the dialog, whose dispatch decides
// what they do (see CDialog::onCommand); the window itself never closes on
// its own.
class DialogWindow : public QDialog {
 public:
  DialogWindow(QWidget* owner, std::function<void(int)> sendCommand);

  // Called after each change of the window's size.
  void setResizeHandler(std::function<void()> handler);

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void(int)> sendCommand_;
  std::function<void()> resized_;
};

}  // namespace morvo
