/*
 * Keeps the sentence on one control at a time: announce() moves it and eventFilter() drops it when
 * the focus leaves.
 */
#include "focus_announcer.h"

#include <QEvent>

namespace morvo {

void FocusAnnouncer::announce(QWidget* focus, const QString& sentence) {
  if (holder_ != focus) clear();
  holder_ = focus;
  if (!focus) return;
  focus->setAccessibleDescription(sentence);
  // A repeated call for the same control adds no second filter; Qt keeps one.
  focus->installEventFilter(this);
}

bool FocusAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == holder_ && event->type() == QEvent::FocusOut) clear();
  return QObject::eventFilter(watched, event);
}

void FocusAnnouncer::clear() {
  if (!holder_) return;
  holder_->removeEventFilter(this);
  holder_->setAccessibleDescription(QString());
  holder_ = nullptr;
}

}  // namespace morvo
