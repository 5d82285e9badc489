#include "app/CommandLine.h"

#include "toolkit/core/Printable.h"
#include "toolkit/core/Translation.h"
#include "toolkit/platform/OptionParser.h"
#include "toolkit/platform/ProgramName.h"
#include "toolkit/platform/WindowSystem.h"

#include <cstdio>

#ifndef SETTINGS_VERSION
#error "SETTINGS_VERSION comes from the build (cmake/Install.cmake)"
#endif

using namespace toolkit;

namespace {

const QString ProgramName = QStringLiteral("Settings");
const QLatin1String CardName("QRL-8");

// The paragraphs the help shows above the options, each wrapped to fit a
// terminal of 80 columns.
QString Description()
{
  //: The --help's first paragraph, %1 the card's name; keep its lines within 80 columns
  return Translate("CommandLine", "Shows the %1 relay and input card and how to set its address switch,\n"
                                  "interrupt jumpers and filter switch.")
             .arg(CardName) +
         QStringLiteral("\n\n") +
         //: A --help paragraph; keep its lines within 80 columns
         Translate("CommandLine", "Values are taken as given, spaces around them aside. One that is empty or\n"
                                  "holds a character the option does not take ends the program with a message,\n"
                                  "where the window's address box would drop the character: a slip such as\n"
                                  "--address 0x300 or -5 stops instead of setting another address. An address\n"
                                  "is then set as if typed: 123 becomes 120, and a line says so.") +
         QStringLiteral("\n\n") +
         //: A --help paragraph; keep its lines within 80 columns
         Translate("CommandLine", "On a Wayland session the program runs on X11 (XWayland, Qt's xcb platform):\n"
                                  "it places its windows at screen positions, which Wayland does not allow.\n"
                                  "Setting QT_QPA_PLATFORM chooses another platform.");
}

// Shared by the parser and rawSheetValue, which must look for the same spelling in argv.
const QString SheetOption = QStringLiteral("sheet");
const QString PrintOption = QStringLiteral("print");
const QString PrinterOption = QStringLiteral("printer");
// Serves twice: alone it ends the options, and as a prefix it gives away a long option standing
// where a value belongs.
const QString EndOfOptions = QStringLiteral("--");

// Help, version and usage errors all leave through here; a result that carries settings is built
// without it.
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
  return ending(UsageErrorStatus, QString(),
                QStringLiteral("%1: %2\n%3\n").arg(invoked, Printable(message), TryHelpSentence(invoked)));
}

// Tells an option left out (nullopt) from one given an empty value (an empty string).
// ParseCommandLine calls it after misuse has refused repeats, so the last value is the only one.
std::optional<QString> valueOf(const TOptionParser &parser, const QString &option)
{
  const QStringList values = parser.Values(option);
  if (values.isEmpty())
    return std::nullopt;
  return values.constLast();
}

// What the parser takes but a user never means: an option given twice
// (which one counts? a flag given twice is most often a slip for another)
// or followed by another option where its value belongs ("--address
// --sheet out.pdf"). The first such mistake, or nothing.
std::optional<QString> misuse(const TOptionParser &parser, const QStringList &options, const QStringList &valued)
{
  for (const QString &name : options)
    if (parser.Count(name) > 1)
      //: %1 an option's name, such as address
      return Translate("CommandLine", "'--%1' is given more than once.").arg(name);
  for (const QString &name : valued) {
    const QStringList values = parser.Values(name);
    if (!values.isEmpty() && values.constFirst().startsWith(EndOfOptions))
      //: %1 an option's name, such as address; %2 the option given in its value's place
      return Translate("CommandLine", "Missing value after '--%1' (found the option '%2').")
          .arg(name, values.constFirst());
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
    // The bound on i keeps a trailing "--sheet" from reading past the last argument.
    if (argument == option && i + 1 < argc)
      return std::string(argv[i + 1]);
    // rfind from position 0 matches only at the start. For "--sheet=a.pdf" the option is 7
    // characters long, so the name is taken from position 8, after the equals sign.
    if (argument.rfind(option + "=", 0) == 0)
      return argument.substr(option.size() + 1);
  }
  return std::nullopt;
}

// What a script that runs the program can tell from its end.
QString exitStatuses()
{
  //: The end of --help; %1 and %2 are exit statuses. Keep the columns and
  //: the lines within 80 columns.
  return QStringLiteral("\n") +
         Translate("CommandLine", "Exit status:\n"
                                  "  0  the window was closed, or what was asked for was printed or written\n"
                                  "  %1  the settings sheet could not be written or printed, or no window could\n"
                                  "     open\n"
                                  "  %2  a usage error: an unknown option, a missing value, an option given\n"
                                  "     twice, or a value the settings cannot take\n")
             .arg(StartFailedStatus)
             .arg(UsageErrorStatus);
}

// The help's usage line names the program as it was started.
QString helpText(const TOptionParser &parser, const QString &invoked)
{
  //: The first line of --help; %1 the program as it was started
  return Translate("CommandLine", "Usage: %1 [options]").arg(invoked) + QStringLiteral("\n") + parser.OptionsHelp() +
         exitStatuses();
}

} // namespace

QString TryHelpSentence(const QString &invoked)
{
  //: Ends a message about a mistake on the command line; %1 the program as it was started
  return Translate("CommandLine", "Try '%1 --help' for more information.").arg(invoked);
}

TCommandLine ParseCommandLine(const QStringList &arguments)
{
  const QString help = QStringLiteral("help"), version = QStringLiteral("version");
  const QString address = QStringLiteral("address"), irq = QStringLiteral("irq");
  const QString filters = QStringLiteral("filters"), free = QStringLiteral("free");
  TOptionParser parser(Description());
  parser.Add({{QStringLiteral("h"), help}, Translate("CommandLine", "Shows this help and ends."), {}});
  parser.Add({{QStringLiteral("v"), version}, Translate("CommandLine", "Shows the program's version and ends."), {}});
  parser.Add({{address},
              Translate("CommandLine", "Starts with this base address: hexadecimal digits alone (300, not 0x300), set "
                                       "as if typed (100 to 3FC, in steps of 4)."),
              //: The value's name in --help: --address <hex>
              Translate("CommandLine", "hex")});
  parser.Add({{irq},
              Translate("CommandLine", "Starts with this IRQ level: 2 to 7, 10, 11, 12, 14, 15, or none."),
              //: The value's name in --help: --irq <level>
              Translate("CommandLine", "level")});
  parser.Add({{filters},
              Translate("CommandLine", "Starts with these manual filters on: 1 to 8, comma-separated, or none."),
              //: The value's name in --help: --filters <list>
              Translate("CommandLine", "list")});
  parser.Add({{SheetOption},
              Translate("CommandLine", "Writes the settings sheet to this PDF file and ends."),
              //: The value's name in --help: --sheet <file.pdf>
              Translate("CommandLine", "file.pdf")});
  parser.Add(
      {{PrintOption}, Translate("CommandLine", "Prints the settings sheet on the default printer and ends."), {}});
  parser.Add({{PrinterOption},
              Translate("CommandLine", "Prints the settings sheet on this printer (a print queue's name, as lpstat -p "
                                       "lists them) and ends."),
              //: The value's name in --help: --printer <queue>, a print queue's name
              Translate("CommandLine", "queue")});
  parser.Add({{free},
              Translate("CommandLine", "Prints the base addresses and IRQ levels free on this computer, and whether "
                                       "--address and --irq are, and ends."),
              {}});

  SetInvokedName(arguments.value(0), ProgramName);
  const QString invoked = InvokedName();
  if (!parser.Parse(arguments))
    return usageError(invoked, parser.ErrorText());
  // An option taken for another's value leaves that value behind as a
  // stray argument: the option is the mistake to name.
  if (const std::optional<QString> mistake = misuse(parser, {help, version, address, irq, filters, SheetOption, PrintOption, PrinterOption, free},
                                                    {address, irq, filters, SheetOption, PrinterOption}))
    return usageError(invoked, *mistake);
  if (!parser.PositionalArguments().isEmpty())
    //: %1 an argument given beside the options
    return usageError(invoked,
                      Translate("CommandLine", "Unexpected argument '%1'.").arg(parser.PositionalArguments().first()));
  // Beside --free, nothing but a sheet would show the filters.
  const bool printing = parser.IsSet(PrintOption) || parser.IsSet(PrinterOption);
  if (parser.IsSet(PrinterOption) && valueOf(parser, PrinterOption)->trimmed().isEmpty())
    return usageError(invoked, Translate("CommandLine", "'--printer': the printer's name is missing."));
  if (parser.IsSet(free) && parser.IsSet(filters) && !parser.IsSet(SheetOption) && !printing)
    return usageError(invoked, Translate("CommandLine", "'--filters' with '--free' needs '--sheet': only the address "
                                                        "and the IRQ level are checked against this computer."));
  if (parser.IsSet(help))
    return ending(0, helpText(parser, invoked), QString());
  if (parser.IsSet(version))
    return ending(0, QStringLiteral("%1 %2\n").arg(invoked, QStringLiteral(SETTINGS_VERSION)), QString());

  TCommandLine result;
  result.Address = valueOf(parser, address);
  result.Irq = valueOf(parser, irq);
  result.Filters = valueOf(parser, filters);
  if (const std::optional<QString> file = valueOf(parser, SheetOption))
    result.Sheet = file->toLocal8Bit().toStdString();
  result.Free = parser.IsSet(free);
  if (printing)
    result.Printer = valueOf(parser, PrinterOption).value_or(QString());
  return result;
}

TCommandLine ReadCommandLine(int argc, char **argv)
{
  QStringList arguments;
  // Starts at 0 because ParseCommandLine takes the program's name from the first element.
  for (int i = 0; i < argc; ++i)
    arguments.append(ArgumentText(argv[i]));
  TCommandLine result = ParseCommandLine(arguments);
  // A file name need not be valid text in the locale, so the system's own bytes are preferred to
  // the decoded and re-encoded ones. Where the search finds none, the decoded name stays. A result
  // that ends the program has no Sheet and skips this.
  if (result.Sheet)
    if (std::optional<std::string> raw = rawSheetValue(argc, argv))
      result.Sheet = raw;
  // Help and version fill Output, a usage error fills Error, so a script can read the first
  // without the second.
  std::fputs(result.Output.toLocal8Bit().constData(), stdout);
  std::fputs(result.Error.toLocal8Bit().constData(), stderr);
  // Nothing here ends the program: the caller must look at Ends and leave with ExitStatus.
  return result;
}
