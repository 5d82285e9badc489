#include "toolkit/controls/PointerGraphicControl.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace toolkit {

TPointerGraphicControl::TPointerGraphicControl(TComponent *owner) : TGraphicControl(owner)
{
  // Hints follow the pointer over the parts without a button held.
  Surface()->setMouseTracking(true);
}

QString TPointerGraphicControl::HintAt(QPoint) const
{
  return {};
}

bool TPointerGraphicControl::WidgetEvent(QEvent *event)
{
  if (event->type() == QEvent::ToolTip) {
    auto *help = static_cast<QHelpEvent *>(event);
    const QString hint = HintAt(help->pos());
    if (hint.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), hint, Surface());
    }
    return true;
  }
  return TGraphicControl::WidgetEvent(event);
}

void TPointerGraphicControl::mousePressEvent(QMouseEvent *event)
{
  // What the hint said may no longer hold once the click has done its work.
  QToolTip::hideText();
  TGraphicControl::mousePressEvent(event);
}

void TPointerGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
  // The base class decides whether this release makes a click and runs
  // Click from inside; the point is there for that call only.
  clickPoint_ = event->position().toPoint();
  TGraphicControl::mouseReleaseEvent(event);
  clickPoint_.reset();
}

void TPointerGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
  // A hint already showing follows the pointer from part to part; one that
  // is not showing waits for the pointer to rest, as every hint does.
  if (QToolTip::isVisible()) {
    const QString hint = HintAt(event->position().toPoint());
    if (hint.isEmpty())
      QToolTip::hideText();
    else if (hint != QToolTip::text())
      QToolTip::showText(event->globalPosition().toPoint(), hint, Surface());
  }
  TGraphicControl::mouseMoveEvent(event);
}

} // namespace toolkit
