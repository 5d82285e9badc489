#include "TestSupport.h"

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

} // namespace testsupport
