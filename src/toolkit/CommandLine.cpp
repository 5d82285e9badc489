#include "toolkit/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

#ifndef SETTINGS_VERSION
#error "SETTINGS_VERSION comes from the build (cmake/Install.cmake)"
#endif

namespace toolkit {

namespace {

const QString ProgramName = QStringLiteral("Settings");

const QString Description = QStringLiteral(
  "Shows the QRL-8 relay and input card and how to set its address switch,\n"
  "interrupt jumpers and filter switch.\n"
  "\n"
  "On a Wayland session the program runs on X11 (XWayland, Qt's xcb platform):\n"
  "it places its windows at screen positions, which Wayland does not allow.\n"
  "Setting QT_QPA_PLATFORM chooses another platform.");

// The name the program was started by, for its usage lines.
QString invokedName(const QStringList &arguments)
{
  const QString path = arguments.value(0);
  const QString name = path.section(QLatin1Char('/'), -1);
  return name.isEmpty() ? ProgramName : name;
}

TCommandLine ending(int status, const QString &output, const QString &error)
{
  TCommandLine result;
  result.Ends = true;
  result.ExitStatus = status;
  result.Output = output;
  result.Error = error;
  return result;
}

TCommandLine usageError(const QString &invoked, const QString &message)
{
  return ending(UsageErrorStatus, QString(),
                QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(invoked, message));
}

std::optional<QString> valueOf(const QCommandLineParser &parser, const QCommandLineOption &option)
{
  if (!parser.isSet(option))
    return std::nullopt;
  return parser.value(option);
}

// Qt's help text names the program only when an application object exists,
// which it does not yet: the usage line is written here.
QString helpText(const QCommandLineParser &parser, const QString &invoked)
{
  const QString options = parser.helpText().section(QLatin1Char('\n'), 1);
  return QStringLiteral("Usage: %1 [options]\n").arg(invoked) + options;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &arguments)
{
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help and ends."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shows the program's version and ends."));
  const QCommandLineOption address(QStringLiteral("address"),
                                   QStringLiteral("Starts with this base address (hexadecimal, 100 to 3FC)."),
                                   QStringLiteral("hex"));
  const QCommandLineOption irq(QStringLiteral("irq"),
                               QStringLiteral("Starts with this IRQ level (a number, or None)."),
                               QStringLiteral("level"));
  const QCommandLineOption filters(QStringLiteral("filters"),
                                   QStringLiteral("Starts with these manual filters on (numbers, comma-separated)."),
                                   QStringLiteral("list"));
  const QCommandLineOption sheet(QStringLiteral("sheet"),
                                 QStringLiteral("Writes the settings sheet to this PDF file and ends."),
                                 QStringLiteral("file.pdf"));

  const QCommandLineOption free(
      QStringLiteral("free"),
      QStringLiteral("Prints the base addresses and IRQ levels free on this computer, and ends."));

  QCommandLineParser parser;
  parser.setApplicationDescription(Description);
  parser.addOptions({help, version, address, irq, filters, sheet, free});

  const QString invoked = invokedName(arguments);
  if (!parser.parse(arguments))
    return usageError(invoked, parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return usageError(invoked, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  if (parser.isSet(help))
    return ending(0, helpText(parser, invoked), QString());
  if (parser.isSet(version))
    return ending(0, QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(SETTINGS_VERSION)), QString());

  TCommandLine result;
  result.Address = valueOf(parser, address);
  result.Irq = valueOf(parser, irq);
  result.Filters = valueOf(parser, filters);
  result.Sheet = valueOf(parser, sheet);
  result.Free = parser.isSet(free);
  return result;
}

TCommandLine ReadCommandLine(int argc, char **argv)
{
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  TCommandLine result = ParseCommandLine(arguments);
  std::fputs(result.Output.toLocal8Bit().constData(), stdout);
  std::fputs(result.Error.toLocal8Bit().constData(), stderr);
  return result;
}

} // namespace toolkit
