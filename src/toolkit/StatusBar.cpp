/*
 * Wraps a QStatusBar made as the control's handle, which holds the text itself.
 */
#include "toolkit/StatusBar.h"

#include <QStatusBar>

namespace toolkit {

static QStatusBar *statusBar(const TWinControl *control)
{
  return static_cast<QStatusBar *>(control->Handle());
}

TStatusBar::TStatusBar(QWidget *parent) : TWinControl(parent)
{
  auto *handle = new QStatusBar(this);
  handle->setSizeGripEnabled(false);
  SetHandle(handle);
  setFocusPolicy(Qt::NoFocus);
}

QString TStatusBar::SimpleText() const
{
  return statusBar(this)->currentMessage();
}

void TStatusBar::SetSimpleText(const QString &value)
{
  // Given no timeout, the message stays until another replaces it or it is cleared.
  statusBar(this)->showMessage(value);
}

} // namespace toolkit
