/*
 * Passes pointer reads and moves straight to QCursor, in global coordinates.
 */
#include "toolkit/platform/Mouse.h"

#include <QCursor>

namespace toolkit::Mouse {

QPoint CursorPos()
{
  return QCursor::pos();
}

void SetCursorPos(QPoint position)
{
  QCursor::setPos(position);
}

} // namespace toolkit::Mouse
