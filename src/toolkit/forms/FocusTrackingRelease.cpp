// Folder forms: the form and its frame, the application, the screen, menus, dialog keys, message and file boxes.

#include "toolkit/forms/FocusTrackingRelease.h"

#include "toolkit/core/QueuedCall.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace toolkit {

TFocusTrackingRelease::TFocusTrackingRelease(QWindow *window) : QObject(window), window_(window)
{
  window->installEventFilter(this);
}

bool TFocusTrackingRelease::eventFilter(QObject *watched, QEvent *event)
{
  // Qt lets go of the window as its focus window only as it destroys the
  // native window: what is left behind is looked at once that is done.
  if (watched == window_ && event->type() == QEvent::PlatformSurface &&
      static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
    QueueCall(this, [this] { release(); });
  return QObject::eventFilter(watched, event);
}

void TFocusTrackingRelease::release()
{
  // The focus window again (shown and activated meanwhile), it is Qt's to
  // let go when the focus moves on; that undoes every such connection.
  if (!qGuiApp || window_ == QGuiApplication::focusWindow())
    return;
  // The tracking is found by name: a Qt that tracks the focus in another way
  // has nothing here to undo.
  const QMetaObject *application = qGuiApp->metaObject();
  const int tracker = application->indexOfSlot("_q_updateFocusObject(QObject*)");
  const int signal = window_->metaObject()->indexOfSignal("focusObjectChanged(QObject*)");
  if (tracker < 0 || signal < 0)
    return;
  QObject::disconnect(window_, window_->metaObject()->method(signal), qGuiApp, application->method(tracker));
}

} // namespace toolkit
