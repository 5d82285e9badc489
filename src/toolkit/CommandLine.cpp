/*
 * Turns the program's arguments into a TCommandLine that says either to end, with a status and
 * text to print, or to go on with the given options. ReadCommandLine decodes the system's
 * arguments, lets ParseCommandLine judge them, restores the exact bytes of the sheet's file name
 * and prints the text. It does not exit itself, so the caller must act on Ends. The name used in
 * messages is kept for InvokedName.
 */
#include "toolkit/CommandLine.h"

#include "toolkit/Printable.h"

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

// Shared by the parser and the raw search below, which must look for the same name.
const QString SheetOption = QStringLiteral("sheet");
const QString EndOfOptions = QStringLiteral("--");

// Holds the fallback name until ParseCommandLine runs.
QString invoked = ProgramName;

// The name the program was started by, for its messages.
QString invokedName(const QStringList &arguments)
{
  const QString path = arguments.value(0);
  // The part after the last slash: /usr/bin/tool gives tool. An empty list or a path ending in a
  // slash falls back to ProgramName.
  const QString name = Printable(path.section(QLatin1Char('/'), -1));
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

// message may quote arguments: it is shown escaped, on one line.
TCommandLine usageError(const QString &invoked, const QString &message)
{
  // One arg call fills both places in a single pass, so a %1 inside the message is not replaced.
  return ending(UsageErrorStatus, QString(),
                QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(invoked, Printable(message)));
}

std::optional<QString> valueOf(const QCommandLineParser &parser, const QCommandLineOption &option)
{
  // Keeps a missing option apart from an empty value: --irq= gives an empty string, not nullopt.
  if (!parser.isSet(option))
    return std::nullopt;
  return parser.value(option);
}

// What the parser takes but a user never means: an option given twice
// (which one counts?) or followed by another option where its value belongs
// ("--address --sheet out.pdf"). The first such mistake, or nothing.
std::optional<QString> misuse(const QCommandLineParser &parser, const QList<QCommandLineOption> &valued)
{
  // Mistakes are found in the order of valued, not of the command line.
  for (const QCommandLineOption &option : valued) {
    const QString name = option.names().constFirst();
    const QStringList values = parser.values(option);
    if (values.size() > 1)
      return QStringLiteral("'--%1' is given more than once.").arg(name);
    // Also refuses --sheet=--x, since the parser reports both spellings alike; a single leading
    // hyphen passes.
    if (!values.isEmpty() && values.constFirst().startsWith(EndOfOptions))
      return QStringLiteral("Missing value after '--%1' (found the option '%2').").arg(name, values.constFirst());
  }
  return std::nullopt;
}

// The value of --sheet as the system gave it: "--sheet NAME" or
// "--sheet=NAME", before any "--".
std::optional<std::string> rawSheetValue(int argc, char **argv)
{
  const std::string option = "--" + SheetOption.toStdString();
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == EndOfOptions.toStdString())
      break;
    // misuse has already refused repeats and options taken as values, so the first match is the
    // real one.
    if (argument == option && i + 1 < argc)
      return std::string(argv[i + 1]);
    // A prefix test: for --sheet=a.pdf the option is 7 characters long, so the value starts at
    // index 8.
    if (argument.rfind(option + "=", 0) == 0)
      return argument.substr(option.size() + 1);
  }
  return std::nullopt;
}

// Qt's help text names the program only when an application object exists,
// which it does not yet: the usage line is written here.
QString helpText(const QCommandLineParser &parser, const QString &invoked)
{
  // Drops the first line, which is the parser's own usage line, and keeps the rest.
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
                               QStringLiteral("Starts with this IRQ level: 2 to 7, 10, 11, 12, 14, 15, or none."),
                               QStringLiteral("level"));
  const QCommandLineOption filters(QStringLiteral("filters"),
                                   QStringLiteral("Starts with these manual filters on (numbers, comma-separated)."),
                                   QStringLiteral("list"));
  const QCommandLineOption sheet(SheetOption,
                                 QStringLiteral("Writes the settings sheet to this PDF file and ends."),
                                 QStringLiteral("file.pdf"));

  const QCommandLineOption free(
      QStringLiteral("free"),
      QStringLiteral("Prints the base addresses and IRQ levels free on this computer, and ends."));

  QCommandLineParser parser;
  parser.setApplicationDescription(Description);
  parser.addOptions({help, version, address, irq, filters, sheet, free});

  invoked = invokedName(arguments);
  // parse only reports mistakes, where process would print them and end the program itself.
  if (!parser.parse(arguments))
    return usageError(invoked, parser.errorText());
  // An option taken for another's value leaves that value behind as a
  // stray argument: the option is the mistake to name.
  if (const std::optional<QString> mistake = misuse(parser, {address, irq, filters, sheet}))
    return usageError(invoked, *mistake);
  if (!parser.positionalArguments().isEmpty())
    return usageError(invoked, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  // Tested after the mistakes, so --help with a stray argument is still an error; help wins over
  // version.
  if (parser.isSet(help))
    return ending(0, helpText(parser, invoked), QString());
  if (parser.isSet(version))
    return ending(0, QStringLiteral("%1 %2\n").arg(invoked, QStringLiteral(SETTINGS_VERSION)), QString());

  // Values are passed on as text; their ranges, such as 100 to 3FC for the address, are not
  // checked here.
  TCommandLine result;
  result.Address = valueOf(parser, address);
  result.Irq = valueOf(parser, irq);
  result.Filters = valueOf(parser, filters);
  if (const std::optional<QString> file = valueOf(parser, sheet))
    result.Sheet = file->toLocal8Bit().toStdString();
  result.Free = parser.isSet(free);
  return result;
}

QString InvokedName()
{
  return invoked;
}

TCommandLine ReadCommandLine(int argc, char **argv)
{
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  TCommandLine result = ParseCommandLine(arguments);
  // Decoding to QString and back can change bytes that are not valid in the locale's encoding, so
  // the file name is taken from argv again. After an error, help or version Sheet is unset and
  // nothing is searched.
  if (result.Sheet)
    if (std::optional<std::string> raw = rawSheetValue(argc, argv))
      result.Sheet = raw;
  // At most one of the two has text, and an empty one prints nothing.
  std::fputs(result.Output.toLocal8Bit().constData(), stdout);
  std::fputs(result.Error.toLocal8Bit().constData(), stderr);
  return result;
}

} // namespace toolkit
