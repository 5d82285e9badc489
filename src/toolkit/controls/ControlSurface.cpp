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
