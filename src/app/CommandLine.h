#pragma once
// The program's command line, read before any window system is opened so
// that --help and --version work without a display.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// Exit status for a command line that cannot be read (the usual status of
// command-line tools for a usage error).
inline constexpr int UsageErrorStatus = 2;

// What the command line asks for, in plain values. The set-up values are kept
// as typed: checking and applying them is the program's business.
struct TCommandLine {
  // --help, --version or a mistake: instead of starting, the program prints
  // Output on standard output and Error on standard error, and ends with
  // ExitStatus.
  bool Ends = false;
  int ExitStatus = 0;
  QString Output;
  QString Error;

  std::optional<QString> Address; // --address <hex>
  std::optional<QString> Irq;     // --irq <level>
  std::optional<QString> Filters; // --filters <list>
  // --sheet <file.pdf>, in the system's bytes exactly as given: a name that
  // is not UTF-8 is still the user's name.
  std::optional<std::string> Sheet;
  bool Free = false; // --free: what this computer leaves free
  // --print (empty: the default printer) or --printer <queue>: print the
  // settings sheet there.
  std::optional<QString> Printer;
};

// "Try 'Settings --help' for more information.": the last line of every
// message about a mistake on the command line, invoked the program's name as
// it was started.
QString TryHelpSentence(const QString &invoked);

// Reads arguments, the program's name first. Needs no application object.
TCommandLine ParseCommandLine(const QStringList &arguments);

// Reads the process's own command line; when it ends the program, its output
// and error texts have been printed already.
TCommandLine ReadCommandLine(int argc, char **argv);
