/*
 * Delivers a message to its handler by a direct call, or through the target's event queue, where
 * the queued call ends in the same direct delivery.
 */
#include "toolkit/platform/Messages.h"

#include <QMetaObject>
#include <QPointer>

namespace toolkit {

std::intptr_t SendMessage(QObject *target, unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
  // A cast across unrelated bases, resolved at run time; a null target also gives null here.
  auto *handler = dynamic_cast<TMessageHandler *>(target);
  if (!handler)
    return 0;
  TMessage message{msg, wParam, lParam, 0};
  handler->WndProc(message);
  return message.Result;
}

void PostMessage(QObject *target, unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
  if (!target)
    return;
  QPointer<QObject> guard = target;
  QMetaObject::invokeMethod(
      target,
      [guard, msg, wParam, lParam] {
        if (guard)
          SendMessage(guard, msg, wParam, lParam);
      },
      Qt::QueuedConnection);
}

} // namespace toolkit
