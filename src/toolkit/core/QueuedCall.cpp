#include "toolkit/core/QueuedCall.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace toolkit {

void QueueCall(QObject *context, std::function<void()> call)
{
  if (!call)
    return;
  // Delivered as an event to context: destroying context discards it, and
  // the delivery goes through the application's notify, which catches.
  QMetaObject::invokeMethod(context ? context : QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

} // namespace toolkit
