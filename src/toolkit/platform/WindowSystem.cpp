#include "toolkit/platform/WindowSystem.h"

#include "toolkit/core/Printable.h"
#include "toolkit/core/Translation.h"
#include "toolkit/platform/DesktopBuses.h"
#include "toolkit/platform/ProgramName.h"
#include "toolkit/platform/XDisplay.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace toolkit {

namespace {

constexpr const char *kPlatformVariable = "QT_QPA_PLATFORM";
// Qt names the reason before it gives up, in the first of its platform
// notices; they are held back until the platform has started, so that a
// failed start says one line.
QStringList platformNotices;

// A line that says why no window opens: Qt's reasons carry names from the
// environment (the display), escaped as every outside text is.
void Print(const QString &line)
{
  std::fprintf(stderr, "%s: %s\n", qPrintable(InvokedName()), qPrintable(Printable(line)));
  std::fflush(stderr);
}

void QuietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
  if (type == QtCriticalMsg)
    Print(message);
  if (type != QtFatalMsg)
    return;
  // Qt aborts after a fatal message; the program ends as from any failed
  // start instead, with the message's first line.
  Print(message.section(QLatin1Char('\n'), 0, 0));
  _exit(StartFailedStatus);
}

bool IsPlatformNotice(const QMessageLogContext &context)
{
  return context.category && QByteArray(context.category).startsWith("qt.qpa");
}

void StartHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
  if (type != QtFatalMsg) {
    const QString line = qFormatLogMessage(type, context, message);
    if (IsPlatformNotice(context))
      platformNotices << line;
    else
      std::fprintf(stderr, "%s\n", qPrintable(line));
    return;
  }
  const QString reason = platformNotices.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0)
                                                   : platformNotices.constFirst().section(QLatin1String(": "), 1, -1);
  //: Said on the command line after the program's name; %1 is the window system's own reason, in English.
  Print(Translate("WindowSystem", "cannot open a window: %1").arg(reason));
  // Qt aborts after a fatal message; the program ends as from any failed
  // start instead, without a core dump for a missing display.
  _exit(StartFailedStatus);
}

} // namespace

void UseNoWindowSystem()
{
  qputenv(kPlatformVariable, "offscreen");
  // The screenless platform can still reach for an X display for OpenGL.
  qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
  for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    unsetenv(variable);
  LeaveOutSessionBus();
  qInstallMessageHandler(QuietHandler);
}

void PreferX11OnWayland()
{
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty(kPlatformVariable))
    qputenv(kPlatformVariable, "xcb");
}

std::optional<QString> MissingDisplay()
{
  if (!X11PlatformChosen())
    return std::nullopt;
  if (const QByteArray display = qgetenv("DISPLAY"); !display.isEmpty()) {
    if (AskTheDisplay().Answered)
      return std::nullopt;
    //: Said on the command line after the program's name; %1 is the display's name, such as ":0".
    return Translate("WindowSystem", "cannot open a window: the display %1 does not answer")
        .arg(PrintableBytes(display.toStdString()));
  }
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    //: Said on the command line after the program's name; --sheet is an option of the command line.
    return Translate("WindowSystem", "cannot open a window: this Wayland session has no X11 display (XWayland), "
                                     "and the program needs one; --sheet writes the settings sheet without a window");
  //: Said on the command line after the program's name; DISPLAY is an environment variable, --sheet an option.
  return Translate("WindowSystem", "cannot open a window: no display (DISPLAY is not set); --sheet writes the "
                                   "settings sheet without a window");
}

void WatchWindowSystemStart()
{
  platformNotices.clear();
  qInstallMessageHandler(StartHandler);
}

void EndWindowSystemWatch()
{
  LetGoOfTheDisplay();
  qInstallMessageHandler(nullptr);
  for (const QString &notice : std::exchange(platformNotices, {}))
    std::fprintf(stderr, "%s\n", qPrintable(notice));
}

} // namespace toolkit
