#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace morvo {

// Tells a screen reader a sentence through the control in focus. Qt 6.4 has
// no announcement of its own, so the sentence becomes the accessible
// description of that control: the accessibility bridge reports it as a
// description change of the object in focus, and it stays there to be read
// again while the control keeps the focus. It moves off the control that
// held the sentence before, and goes when the focus leaves, so that a later
// visit does not read an old sentence.
class FocusAnnouncer : public QObject {
 public:
  void announce(QWidget* focus, const QString& sentence);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clear();

  QPointer<QWidget> holder_;
};

}  // namespace morvo
