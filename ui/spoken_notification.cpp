/*
 * Swaps in a fresh one-pixel widget named with each sentence, and registers the accessibility
 * factory that gives that widget the notification role.
 */
#include "spoken_notification.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace morvo {

namespace {

QAccessibleInterface* accessibleNotification(const QString& className, QObject* object) {
  if (className != QLatin1String(NotificationWidget::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

void SpokenNotification::announce(QWidget* parent, const QString& sentence) {
  // A static initialiser runs once, so repeated calls add no second factory; it must be in place
  // before show() has the widget looked up.
  [[maybe_unused]] static const bool factoryInstalled =
      (QAccessible::installFactory(accessibleNotification), true);
  delete shown_;
  auto* shown = new NotificationWidget(parent);
  shown->setObjectName(QStringLiteral("spokenNotification"));
  shown->setAttribute(Qt::WA_TransparentForMouseEvents);
  shown->setFocusPolicy(Qt::NoFocus);
  shown->setAccessibleName(sentence);
  shown->setGeometry(0, 0, 1, 1);
  shown->show();
  shown_ = shown;
}

}  // namespace morvo
