#pragma once

#include <QObject>
#include <functional>

namespace morvo {

// Calls `onInput` when the player presses a mouse button, a key or the
// screen anywhere in the application, before the press is handled; the
// press then goes on as it would without the watch.
class InputWatch : public QObject {
 public:
  InputWatch(std::function<void()> onInput, QObject* parent);
  ~InputWatch() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onInput_;
};

}  // namespace morvo
