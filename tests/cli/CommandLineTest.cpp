// The command line: what the parser makes of arguments, and what the real
// program prints and returns for them without ever opening a window.

#include "app/CommandLine.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Checks the command line at two levels. The first tests hand an argument list to ParseCommandLine
// in this process and look at the fields it returns; the later ones start the built program
// through runProgram and judge its exit status and its two output streams. Larger sets of cases
// are tables: a row struct, a PrintTo for it, a parameterized fixture and a list of rows.
// runProgram takes the display variables away before each start, so a run gets only the display
// settings its own test adds.
TCommandLine parse(QStringList arguments)
{
  // The parser expects the program's path first, as in argv. The messages checked below begin with
  // plain "qrl8-settings", so these tests also pin that the folder is dropped.
  arguments.prepend(QStringLiteral("/usr/bin/qrl8-settings"));
  return ParseCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsStartsWithNothingSet)
{
  const TCommandLine line = parse({});
  EXPECT_FALSE(line.Ends);
  // Tests presence, not content: an option given with an empty value would count as set here.
  EXPECT_FALSE(line.Address || line.Irq || line.Filters || line.Sheet);
}

TEST(CommandLine, SetupValuesComeBackAsTyped)
{
  // Mixes the "--name value" and "--name=value" forms on purpose. The capital in "None", the space
  // in "1, 3" and the one in the file name must all survive parsing.
  const TCommandLine line = parse({"--address", "3f0", "--irq=None", "--filters", "1, 3", "--sheet", "out sheet.pdf"});
  EXPECT_FALSE(line.Ends);
  EXPECT_EQ(line.Address, QStringLiteral("3f0"));
  EXPECT_EQ(line.Irq, QStringLiteral("None"));
  EXPECT_EQ(line.Filters, QStringLiteral("1, 3"));
  EXPECT_EQ(line.Sheet, std::string("out sheet.pdf"));
}

TEST(CommandLine, AnEmptyValueIsGivenNotAbsent)
{
  const TCommandLine line = parse({"--address="});
  // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it holds
  // nothing.
  ASSERT_TRUE(line.Address.has_value());
  // QString compares null and empty as equal, so this holds for either kind of empty string.
  EXPECT_EQ(*line.Address, QString());
  EXPECT_FALSE(line.Irq);
}

TEST(CommandLine, HelpNamesTheProgramAsStartedAndEveryOption)
{
  const TCommandLine line = parse({"--help"});
  EXPECT_TRUE(line.Ends);
  EXPECT_EQ(line.ExitStatus, 0);
  EXPECT_TRUE(line.Output.startsWith(QStringLiteral("Usage: qrl8-settings [options]\n"))) << line.Output.toStdString();
  // Each text may stand anywhere in the help, so order and surrounding wording are free to change.
  // The leading "\n" of the status entries requires them to begin a line, with two spaces before
  // the number.
  for (const char *option : {"--help", "--version", "--address <hex>", "--irq <level>", "--filters <list>",
                             "--sheet <file.pdf>", "Wayland", "QT_QPA_PLATFORM", "\nExit status:\n",
                             "\n  0  the window was closed", "\n  1  the settings sheet could not be written",
                             "\n  2  a usage error"})
    EXPECT_TRUE(line.Output.contains(QLatin1String(option))) << option;
  EXPECT_TRUE(line.Error.isEmpty());
}

// One row of wrong arguments. The message is matched only as the start of what follows
// "qrl8-settings: ", so a row may leave off the tail, as the '--filters' with '--free' one does.
struct Mistake {
  const char *description;
  QStringList arguments;
  const char *message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Mistake;
// without it a failure would show the row as raw bytes.
void PrintTo(const Mistake &mistake, std::ostream *out)
{
  *out << mistake.description;
}

class CommandLineMistakes : public testing::TestWithParam<Mistake> {};

TEST_P(CommandLineMistakes, EndWithStatusTwoAndSayWhat)
{
  const TCommandLine line = parse(GetParam().arguments);
  EXPECT_TRUE(line.Ends);
  EXPECT_EQ(line.ExitStatus, UsageErrorStatus);
  // Holds for the row "--help --nonsense" as well: a mistake anywhere suppresses the help text
  // that --help alone would give.
  EXPECT_TRUE(line.Output.isEmpty());
  EXPECT_TRUE(line.Error.startsWith(QStringLiteral("qrl8-settings: ") + QLatin1String(GetParam().message)))
      << line.Error.toStdString();
  EXPECT_TRUE(line.Error.endsWith(QStringLiteral("Try 'qrl8-settings --help' for more information.\n")));
}

// A single dash introduces a bundle of letters, so "-platform" is reported as eight unknown
// options. Short and long names count as one option: "-h --help" is a repeat of '--help'. In the
// control character row the input holds a real escape and a real newline, while the expected text
// holds backslashes followed by "e" and "n". GoogleTest needs test names that are distinct and
// free of spaces, hence CaseName over the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineMistakes,
    testing::Values(
        Mistake{"an unknown long option", {"--frobnicate"}, "Unknown option 'frobnicate'."},
        Mistake{"a Qt option is not taken", {"-platform", "xcb"}, "Unknown options: p, l, a, t, f, o, r, m."},
        Mistake{"a value missing at the end", {"--irq"}, "Missing value after '--irq'."},
        Mistake{"a value on a switch", {"--version=2"}, "Unexpected value after '--version'."},
        Mistake{"a stray argument", {"300"}, "Unexpected argument '300'."},
        Mistake{"a mistake beside help", {"--help", "--nonsense"}, "Unknown option 'nonsense'."},
        Mistake{
            "an option given twice", {"--address", "300", "--address", "200"}, "'--address' is given more than once."},
        Mistake{"an option given twice with equals",
                {"--sheet=a.pdf", "--sheet", "b.pdf"},
                "'--sheet' is given more than once."},
        Mistake{"an option where a value belongs",
                {"--address", "--sheet", "out.pdf"},
                "Missing value after '--address' (found the option '--sheet')."},
        Mistake{"control characters in an option", {"--x\x1b[31my\nz"}, "Unknown option 'x\\e[31my\\nz'."},
        // A flag is an option too: given twice, it is most often a slip.
        Mistake{"a flag given twice", {"--free", "--free"}, "'--free' is given more than once."},
        Mistake{"help given twice", {"--help", "--help"}, "'--help' is given more than once."},
        Mistake{"help given twice by its letter", {"-h", "-h"}, "'--help' is given more than once."},
        Mistake{"help given by its letter and its name", {"-h", "--help"}, "'--help' is given more than once."},
        Mistake{"version given twice", {"-v", "--version"}, "'--version' is given more than once."},
        // --free shows no filters: only a sheet would.
        Mistake{"filters beside free without a sheet",
                {"--free", "--filters", "1"},
                "'--filters' with '--free' needs '--sheet'"}),
    [](const testing::TestParamInfo<Mistake> &info) { return testsupport::CaseName(info.param.description); });

// ---- the built program ----------------------------------------------------

struct ProgramRun {
  // Stays -1 when the run gave no exit code: not started, timed out or crashed. A program's real
  // exit code is never negative here, so such a run cannot pass for an expected status.
  int status = -1;
  QString output;
  QString error;
};

// Runs the program without any display: whatever these options do must not
// need one. added: NAME=value pairs put into that environment.
ProgramRun runProgram(const QStringList &arguments, const QString &binary = QStringLiteral(SETTINGS_BINARY),
                      const QStringList &added = {})
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removal comes before the additions below, so a test can put one of these names back with a
  // value of its own.
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QLatin1String(name));
  // Splits at the first '=' only: "A=b=c" sets A to "b=c".
  for (const QString &pair : added)
    environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(binary, arguments);
  ProgramRun run;
  // False after 30 seconds, and also when the program could not be started. The second wait lets
  // the killed process finish before the QProcess is destroyed; what it printed is dropped.
  if (!program.waitForFinished(30000)) {
    program.kill();
    program.waitForFinished();
    return run;
  }
  // An exit code means nothing after a crash, so status keeps -1, but the error text is kept for
  // the failure message.
  if (program.exitStatus() != QProcess::NormalExit) {
    run.error = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
  }
  run.status = program.exitCode();
  run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
  run.error = QString::fromLocal8Bit(program.readAllStandardError());
  return run;
}

TEST(Program, HelpPrintsUsageAndEnds)
{
  const ProgramRun run = runProgram({QStringLiteral("--help")});
  EXPECT_EQ(run.status, 0);
  // The binary is started under its own file name here, so the usage line says Settings where the
  // parser tests above see qrl8-settings.
  EXPECT_TRUE(run.output.startsWith(QStringLiteral("Usage: Settings [options]\n"))) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(QStringLiteral("--address <hex>")));
  EXPECT_EQ(run.error, QString());
}

TEST(Program, VersionPrintsNameAndVersionAndEnds)
{
  const ProgramRun run = runProgram({QStringLiteral("-v")});
  EXPECT_EQ(run.status, 0);
  // Compared whole: one line and nothing after it. SETTINGS_VERSION must be a string literal, as
  // it is joined to its neighbours at compile time.
  EXPECT_EQ(run.output, QStringLiteral("Settings " SETTINGS_VERSION "\n"));
  EXPECT_EQ(run.error, QString());
}

TEST(Program, AnUnknownOptionIsAnErrorOnStandardError)
{
  const ProgramRun run = runProgram({QStringLiteral("--frobnicate")});
  EXPECT_EQ(run.status, UsageErrorStatus);
  EXPECT_EQ(run.output, QString());
  EXPECT_EQ(run.error,
            QStringLiteral("Settings: Unknown option 'frobnicate'.\nTry 'Settings --help' for more information.\n"));
}

// Installed, the program is qrl8-settings: every message names it so.
TEST(Program, NamesItselfAsItWasStarted)
{
  QTemporaryDir dir;
  const QString installed = dir.filePath(QStringLiteral("qrl8-settings"));
  // A link to the same binary, so the name it is started by is all that differs. Without the link
  // the runs below would start nothing, hence the ASSERT.
  ASSERT_TRUE(QFile::link(QStringLiteral(SETTINGS_BINARY), installed));
  const ProgramRun version = runProgram({QStringLiteral("--version")}, installed);
  EXPECT_EQ(version.output, QStringLiteral("qrl8-settings " SETTINGS_VERSION "\n"));
  const ProgramRun badValue = runProgram({QStringLiteral("--irq"), QStringLiteral("9")}, installed);
  EXPECT_EQ(badValue.status, UsageErrorStatus);
  EXPECT_TRUE(badValue.error.startsWith(QStringLiteral("qrl8-settings: --irq \"9\": the levels are 2, 3, 4, 5, 6, 7, "
                                                       "10, 11, 12, 14, 15, or none\n")))
      << badValue.error.toStdString();
  EXPECT_TRUE(badValue.error.endsWith(QStringLiteral("Try 'qrl8-settings --help' for more information.\n")));
  // The folder "none" is never created, so the file cannot be opened. That is status 1, a sheet
  // not written, as opposed to status 2 for a usage error.
  const ProgramRun unwritable = runProgram({QStringLiteral("--sheet"), dir.filePath("none/x.pdf")}, installed);
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_TRUE(unwritable.error.startsWith(QStringLiteral("qrl8-settings: Cannot write ")))
      << unwritable.error.toStdString();
}

// What the user typed comes back escaped: it can neither colour the
// terminal nor split the message.
TEST(Program, ControlCharactersInValuesAreShownEscaped)
{
  const ProgramRun run = runProgram({QStringLiteral("--address"), QStringLiteral("3\x1b[31m00\nX")});
  EXPECT_EQ(run.status, UsageErrorStatus);
  EXPECT_FALSE(run.error.contains(QChar(0x1b)));
  EXPECT_TRUE(run.error.startsWith(QStringLiteral("Settings: --address \"3\\e[31m00\\nX\": an address is")))
      << run.error.toStdString();
  // One line end closes the message and one the hint after it; the newline in the value, let
  // through raw, would make three.
  EXPECT_EQ(run.error.count(QLatin1Char('\n')), 2) << run.error.toStdString();
}

// A byte that is not UTF-8 is shown as the byte it was, not as a
// replacement character that would hide what was given. The shell passes
// the byte, which a QProcess argument cannot carry.
TEST(Program, BytesThatAreNotUtf8InValuesAreShownAsBytes)
{
  // After "sh -c" and its script, the next argument becomes $0, here the program's path. exec
  // replaces the shell, so status and output are the program's own. printf turns octal 377 into
  // the byte FF, which makes the value "5" followed by that byte.
  const ProgramRun run = runProgram(
      {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --irq \"$(printf '5\\377')\""), QStringLiteral(SETTINGS_BINARY)},
      QStringLiteral("/bin/sh"));
  EXPECT_EQ(run.status, UsageErrorStatus);
  EXPECT_TRUE(run.error.contains(QStringLiteral("--irq \"5\\xFF\""))) << run.error.toStdString();
  EXPECT_FALSE(run.error.contains(QChar(QChar::ReplacementCharacter))) << run.error.toStdString();
}

// One run of the program and a piece of text that may stand anywhere in the stream its status
// selects.
struct ValueRule {
  const char *description;
  QStringList arguments;
  int status;
  const char *said; // on standard output for status 0, on standard error otherwise
};

void PrintTo(const ValueRule &rule, std::ostream *out)
{
  *out << rule.description;
}

class ValueRules : public testing::TestWithParam<ValueRule> {};

// Values are taken as given, spaces around them aside; anything the address
// box would drop, or nothing at all, is refused rather than cleaned. --free
// tells what became of each value taken.
TEST_P(ValueRules, AreTheOnesTheHelpStates)
{
  const ValueRule &rule = GetParam();
  // The program reads the kernel tables of a stored computer instead of this machine's, so answers
  // such as "300–303 is free" are the same wherever the tests run.
  const ProgramRun run =
      runProgram(rule.arguments, QStringLiteral(SETTINGS_BINARY),
                 {QStringLiteral("SETTINGS_PROC_DIR=" SETTINGS_SOURCE_DIR "/tests/computers/desktop-parport")});
  EXPECT_EQ(run.status, rule.status) << run.error.toStdString();
  const QString &said = rule.status == 0 ? run.output : run.error;
  // Decoded as UTF-8 because the expected ranges contain an en dash, which Latin-1 decoding would
  // garble.
  EXPECT_TRUE(said.contains(QString::fromUtf8(rule.said))) << said.toStdString();
}

// An address stands for a block of four that starts at a multiple of four: 3fe lies in 3FC–3FF,
// although the reply repeats "3fe" as typed. "-5" is taken as the value of --address and refused
// as such, not read as an option. The rows with an empty value leave out --free and still expect
// status 2, so the refusal must come before the missing display is noticed, which would give
// status 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueRules,
    testing::Values(
        ValueRule{"a 0x prefix",
                  {"--free", "--address", "0x300"},
                  UsageErrorStatus,
                  "Settings: --address \"0x300\": an address is hexadecimal digits 0-9 and A-F"},
        ValueRule{"a sign", {"--free", "--address", "-5"}, UsageErrorStatus, "Settings: --address \"-5\": an address"},
        ValueRule{"a space inside", {"--free", "--address", "3 00"}, UsageErrorStatus, "--address \"3 00\""},
        ValueRule{"an empty address", {"--address="}, UsageErrorStatus, "--address \"\": an address"},
        ValueRule{"an empty filter list", {"--filters="}, UsageErrorStatus, "--filters \"\": the filters are 1 to 8"},
        ValueRule{"an empty level", {"--irq="}, UsageErrorStatus, "--irq \"\": the levels are"},
        ValueRule{"spaces around an address",
                  {"--free", "--address", " 300 "},
                  0,
                  "--address 300: 300–303 is free on this computer\n"},
        ValueRule{"spaces around a level", {"--free", "--irq", " 5"}, 0, "--irq 5: IRQ 5 is free on this computer\n"},
        ValueRule{"an address set as if typed",
                  {"--free", "--address", "3fe"},
                  0,
                  "--address 3fe: 3FC–3FF is used by serial on this computer\n"},
        ValueRule{
            "an address in use", {"--free", "--address", "378"}, 0, "--address 378: 378–37B is used by parport0"}),
    [](const testing::TestParamInfo<ValueRule> &info) { return testsupport::CaseName(info.param.description); });

// The reason is matched as the start of the text after "cannot open a window: ".
struct NoDisplay {
  const char *description;
  QStringList environment; // NAME=value, added to an environment without any display
  const char *reason;
};

void PrintTo(const NoDisplay &row, std::ostream *out)
{
  *out << row.description;
}

class WithoutAWindowSystem : public testing::TestWithParam<NoDisplay> {};

// Where no window can open, the program says what is missing in one line
// and ends with status 1, instead of aborting.
TEST_P(WithoutAWindowSystem, SaysWhatIsMissingInOneLine)
{
  // No arguments, so the program heads for its window and meets the missing display.
  const ProgramRun run = runProgram({}, QStringLiteral(SETTINGS_BINARY), GetParam().environment);
  EXPECT_EQ(run.status, 1) << run.error.toStdString();
  // A single line: unlike a usage error, this failure carries no hint about --help.
  EXPECT_EQ(run.error.count(QLatin1Char('\n')), 1) << run.error.toStdString();
  EXPECT_TRUE(run.error.startsWith(QStringLiteral("Settings: cannot open a window: ") + GetParam().reason))
      << run.error.toStdString();
}

// Each row adds just what it names to an environment without a display. In the last one DISPLAY is
// missing too, yet the complaint must be about the platform plugin: a platform asked for by name
// takes precedence over the display.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutAWindowSystem,
    testing::Values(NoDisplay{"no display set", {}, "no display (DISPLAY is not set)"},
                    NoDisplay{"a display nobody serves", {"DISPLAY=:979"}, "could not connect to display :979"},
                    // The name is the environment's: it can neither clear
                    // the terminal nor split the line.
                    NoDisplay{"a display named with a terminal escape",
                              {"DISPLAY=:979\x1b[2J\n"},
                              "could not connect to display :979\\e[2J\\n"},
                    NoDisplay{
                        "only a Wayland session", {"WAYLAND_DISPLAY=wayland-979"}, "this Wayland session has no X11"},
                    NoDisplay{"a platform that does not exist",
                              {"QT_QPA_PLATFORM=bogus"},
                              "Could not find the Qt platform plugin \"bogus\""}),
    [](const testing::TestParamInfo<NoDisplay> &info) { return testsupport::CaseName(info.param.description); });

} // namespace
