#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace morvo {

// Tells a screen reader a sentence through the control in focus. Qt 6.4 has
// no announcement of its own, so the sentence becomes the accessible
// description of that control: the accessibility bridge reports it as a
// description change of the object in focus, which screen readers speak, and
// it stays there to be read again. It moves off the control that held the
// sentence before.
class FocusAnnouncer {
 public:
  void announce(QWidget* focus, const QString& sentence);

 private:
  QPointer<QWidget> holder_;
};

}  // namespace morvo
