/*
 * Keeps the sentence on one control at a time; a null focus only clears the previous holder.
 */
#include "focus_announcer.h"

namespace morvo {

void FocusAnnouncer::announce(QWidget* focus, const QString& sentence) {
  if (holder_ && holder_ != focus) holder_->setAccessibleDescription(QString());
  holder_ = focus;
  if (focus) focus->setAccessibleDescription(sentence);
}

}  // namespace morvo
