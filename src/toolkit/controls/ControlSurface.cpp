#include "toolkit/controls/ControlSurface.h"

#include "toolkit/controls/Control.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace toolkit {

TControlSurface::TControlSurface(TControl *control, QWidget *parent) : QWidget(parent), control_(control) {}

TControlSurface::~TControlSurface() = default;

TControl *ControlOfSurface(const QObject *widget)
{
  auto *surface = dynamic_cast<const TControlSurface *>(widget);
  return surface ? surface->Control() : nullptr;
}

namespace {

// Whether Tab stops at widget in window: a widget that takes the focus
// itself, not one that passes it on to another (a control's surface to its
// handle, a scroll area's viewport to the scroll area).
bool IsTabStop(const QWidget *widget, const QWidget *window)
{
  return !widget->focusProxy() && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
         widget->window() == window && widget->isVisibleTo(window);
}

// The widget Tab (forward) or Shift+Tab leads to from window's focus. Qt's
// own walk backwards also stops at a widget that passes the focus on, and
// one left behind where it stood when the tab order was set (the memo's
// viewport: its scroll area moved on without it) would send Shift+Tab back
// to the memo from the wrong place. Both ways walk the chain Tab follows,
// stopping only where the focus itself would go.
QWidget *NextTabStop(QWidget *window, bool forward)
{
  QWidget *from = window->focusWidget() ? window->focusWidget() : window;
  QWidget *found = nullptr;
  for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
    if (!IsTabStop(w, window))
      continue;
    found = w;
    if (forward)
      break;
  }
  return found;
}

} // namespace

bool TControlSurface::focusNextPrevChild(bool next)
{
  if (!control_ || !isWindow())
    return QWidget::focusNextPrevChild(next);
  QWidget *target = NextTabStop(this, next);
  if (!target)
    return false;
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool TControlSurface::event(QEvent *event)
{
  return control_ ? control_->WidgetEvent(event) : QWidget::event(event);
}

// Each handler hands the event to the control, which does what its class
// does with it; a surface whose control is gone does what Qt does.
#define TOOLKIT_FORWARD(Handler, Type)                                                                             \
  void TControlSurface::Handler(Type *event)                                                                       \
  {                                                                                                                \
    if (control_)                                                                                                  \
      control_->Handler(event);                                                                                    \
    else                                                                                                           \
      QWidget::Handler(event);                                                                                     \
  }

TOOLKIT_FORWARD(paintEvent, QPaintEvent)
TOOLKIT_FORWARD(resizeEvent, QResizeEvent)
TOOLKIT_FORWARD(moveEvent, QMoveEvent)
TOOLKIT_FORWARD(showEvent, QShowEvent)
TOOLKIT_FORWARD(closeEvent, QCloseEvent)
TOOLKIT_FORWARD(changeEvent, QEvent)
TOOLKIT_FORWARD(enterEvent, QEnterEvent)
TOOLKIT_FORWARD(leaveEvent, QEvent)
TOOLKIT_FORWARD(mousePressEvent, QMouseEvent)
TOOLKIT_FORWARD(mouseReleaseEvent, QMouseEvent)
TOOLKIT_FORWARD(mouseMoveEvent, QMouseEvent)
TOOLKIT_FORWARD(mouseDoubleClickEvent, QMouseEvent)
TOOLKIT_FORWARD(keyPressEvent, QKeyEvent)
TOOLKIT_FORWARD(keyReleaseEvent, QKeyEvent)
TOOLKIT_FORWARD(focusInEvent, QFocusEvent)
TOOLKIT_FORWARD(focusOutEvent, QFocusEvent)
TOOLKIT_FORWARD(inputMethodEvent, QInputMethodEvent)

#undef TOOLKIT_FORWARD

} // namespace toolkit
