/*
 * Filters the events of the whole application and calls back on each press or wheel turn, without
 * consuming it.
 */
#include "input_watch.h"

#include <QCoreApplication>
#include <QEvent>

namespace morvo {

InputWatch::InputWatch(std::function<void()> onInput, QObject* parent)
    : QObject(parent), onInput_(std::move(onInput)) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputWatch::~InputWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool InputWatch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    // Qt sends this ahead of a key press, also for keys that become shortcuts, so one key can call
    // onInput_ more than once.
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::Wheel: onInput_(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace morvo
