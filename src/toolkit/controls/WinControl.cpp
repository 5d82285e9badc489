#include "toolkit/controls/WinControl.h"

#include "toolkit/controls/ControlSurface.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QResizeEvent>

namespace toolkit {

TWinControl::TWinControl(TComponent *owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
  // The handle goes with the surface, later, and may still signal as it goes
  // (a focused box commits its text): nothing of it reaches a class of this
  // control that is already gone.
  if (handle_) {
    handle_->removeEventFilter(this);
    QObject::disconnect(handle_, nullptr, this, nullptr);
    for (QObject *part : handle_->findChildren<QObject *>())
      QObject::disconnect(part, nullptr, this, nullptr);
  }
  // The controls standing on this one go with it, whoever owns them; what it
  // owns goes first, as it would from the base.
  DestroyComponents();
  for (TControl *control : ControlList())
    delete control;
}

QWidget *TWinControl::ClientWidget() const
{
  return client_ ? client_ : Surface();
}

QList<TControl *> TWinControl::ControlList() const
{
  QList<TControl *> controls;
  for (QObject *child : ClientWidget()->children()) {
    TControl *control = ControlOfSurface(child);
    if (control && control->Parent() == this)
      controls.append(control);
  }
  return controls;
}

void TWinControl::ControlChanged(TControl *, bool) {}

int TWinControl::ControlCount() const
{
  return int(ControlList().size());
}

TControl *TWinControl::Controls(int index) const
{
  const QList<TControl *> controls = ControlList();
  return index >= 0 && index < controls.size() ? controls.at(index) : nullptr;
}

QWidget *TWinControl::Handle() const
{
  const_cast<TWinControl *>(this)->HandleNeeded();
  return handle_;
}

void TWinControl::HandleNeeded()
{
  if (handle_ || makingHandle_)
    return;
  makingHandle_ = true;
  QWidget *handle = CreateHandle();
  makingHandle_ = false;
  if (!handle)
    return;
  SetHandle(handle);
  // Made after the window was read, the handle joins the tab order where the
  // control stands in it, and shows if the control already does.
  if (TWinControl *parent = Parent())
    OrderTabStops(parent);
  if (Showing())
    handle_->show();
}

void TWinControl::SetHandle(QWidget *handle)
{
  handle_ = handle;
  QWidget *surface = Surface();
  handle_->setParent(surface);
  handle_->setGeometry(surface->rect());
  handle_->installEventFilter(this);
  surface->setFocusProxy(handle_);
  surface->setFocusPolicy(handle_->focusPolicy());
  surface->setAttribute(Qt::WA_InputMethodEnabled, handle_->testAttribute(Qt::WA_InputMethodEnabled));
  if (!AccessibleName().isEmpty())
    handle_->setAccessibleName(AccessibleName());
}

void TWinControl::showEvent(QShowEvent *event)
{
  HandleNeeded();
  TControl::showEvent(event);
}

void TWinControl::focusInEvent(QFocusEvent *event)
{
  // Focus given before the handle was made lands on the control itself.
  if (!handle_) {
    HandleNeeded();
    if (handle_) {
      handle_->setFocus(event->reason());
      return;
    }
  }
  TControl::focusInEvent(event);
}

void TWinControl::SetAccessibleName(const QString &value)
{
  TControl::SetAccessibleName(value);
  if (handle_)
    handle_->setAccessibleName(value);
}

bool TWinControl::TabStop() const
{
  QWidget *handle = Handle();
  return handle ? handle->focusPolicy() & Qt::TabFocus : false;
}

void TWinControl::SetTabStop(bool value)
{
  if (QWidget *handle = Handle())
    handle->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::DoEnter()
{
  Raise(OnEnter, this);
}

void TWinControl::DoExit()
{
  Raise(OnExit, this);
}

void TWinControl::resizeEvent(QResizeEvent *event)
{
  TControl::resizeEvent(event);
  if (handle_)
    handle_->setGeometry(Surface()->rect());
}

bool TWinControl::forwardToHandle(QEvent *event)
{
  // A key the handle leaves unused comes back up to its parent, this
  // control: it goes on to the parent, not round again.
  if (forwarding_)
    return false;
  HandleNeeded();
  if (!handle_)
    return false;
  forwarding_ = true;
  QCoreApplication::sendEvent(handle_, event);
  forwarding_ = false;
  return true;
}

void TWinControl::keyPressEvent(QKeyEvent *event)
{
  if (!forwardToHandle(event))
    TControl::keyPressEvent(event);
}

void TWinControl::keyReleaseEvent(QKeyEvent *event)
{
  if (!forwardToHandle(event))
    TControl::keyReleaseEvent(event);
}

void TWinControl::inputMethodEvent(QInputMethodEvent *event)
{
  if (!forwardToHandle(event))
    TControl::inputMethodEvent(event);
}

bool TWinControl::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == handle_) {
    // Focus moving between controls of one window enters and exits them;
    // switching windows or opening a context menu does neither.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        Raise(event->type() == QEvent::FocusIn ? OnEnter : OnExit, this);
    }
  }
  return TControl::eventFilter(watched, event);
}

} // namespace toolkit
