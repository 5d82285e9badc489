#include "FuzzSupport.h"

#include "app/template.h"
#include "toolkit/forms/Application.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

void StartApplication()
{
  if (toolkit::TApplication::Instance())
    return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application keeps argc and argv for its whole life, and lives until
  // the process ends: Qt's own globals may go before a static would.
  static int argc = 1;
  static char name[] = "settings-fuzz";
  static char *argv[] = {name, nullptr};
  auto *application = new toolkit::TApplication(argc, argv);
  application->OnException = [](const QString &message) { Fail("an error reached the application", message); };
  InitSettings();
}

void Fail(const char *what, const QString &detail)
{
  std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, qPrintable(detail));
  std::fflush(stderr);
  std::abort();
}

QString Utf16Of(const std::uint8_t *data, std::size_t size)
{
  QString text;
  text.reserve(qsizetype((size + 1) / 2));
  for (std::size_t i = 0; i < size; i += 2) {
    const char16_t high = i + 1 < size ? char16_t(data[i + 1]) << 8 : 0;
    text.append(QChar(char16_t(high | data[i])));
  }
  return text;
}

void RunQueued()
{
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fuzzsupport
