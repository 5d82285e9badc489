#include "TestSupport.h"

#include "toolkit/controls/Control.h"

#include <QApplication>

namespace testsupport {

namespace {
QStringList &reported()
{
  static QStringList messages;
  return messages;
}
} // namespace

Application::Application(int &argc, char **argv) : toolkit::TApplication(argc, argv)
{
  OnException = [](const QString &message) { reported().append(message); };
}

QStringList TakeReportedErrors()
{
  QStringList messages = reported();
  reported().clear();
  return messages;
}

QString FocusedControlName()
{
  toolkit::TControl *control = toolkit::FindControl(QApplication::focusWidget());
  if (!control)
    return QStringLiteral("(none)");
  // A control made at run time may have no name: its class then.
  return control->Name().isEmpty() ? QStringLiteral("(%1)").arg(control->metaObject()->className()) : control->Name();
}

} // namespace testsupport
