// Folder forms: the form and its frame, the application, the screen, menus, dialog keys, message and file boxes.

#include "toolkit/forms/ActivationWatch.h"

#include "toolkit/core/QueuedCall.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace toolkit {

TActivationWatch::TActivationWatch(QWidget *window, std::function<void()> onScreen)
    : QObject(window), window_(window), onScreen_(std::move(onScreen))
{
}

void TActivationWatch::Activated()
{
  QWindow *window = window_->windowHandle();
  if (!window || window->isExposed()) {
    onScreen_();
    return;
  }
  if (!pending_) {
    pending_ = true;
    window->installEventFilter(this);
  }
}

bool TActivationWatch::eventFilter(QObject *watched, QEvent *event)
{
  if (pending_ && watched == window_->windowHandle() && event->type() == QEvent::Expose) {
    pending_ = false;
    watched->removeEventFilter(this);
    QueueCall(this, [this] { onScreen_(); });
  }
  return QObject::eventFilter(watched, event);
}

} // namespace toolkit
