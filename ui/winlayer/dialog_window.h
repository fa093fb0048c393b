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

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void(int)> sendCommand_;
};

}  // namespace morvo
