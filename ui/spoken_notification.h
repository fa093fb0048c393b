#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace morvo {

// The control that shows the sentence; its class is how the accessibility
// factory knows it.
class NotificationWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// Tells a screen reader a sentence as a notification: a control of that role
// named with the sentence appears, which screen readers speak as it shows
// (Qt 6.4 has no announcement of its own, and a change of a name or a
// description reaches Orca as no text). It draws nothing and takes no input;
// it stays, to be found again, until the next sentence takes its place.
class SpokenNotification {
 public:
  void announce(QWidget* parent, const QString& sentence);

 private:
  QPointer<QWidget> shown_;
};

}  // namespace morvo
