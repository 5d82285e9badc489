// The command line: what the parser makes of arguments, and what the real
// program prints and returns for them without ever opening a window.

#include "toolkit/CommandLine.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

using toolkit::ParseCommandLine;
using toolkit::TCommandLine;
using toolkit::UsageErrorStatus;

TCommandLine parse(QStringList arguments)
{
  arguments.prepend(QStringLiteral("/usr/bin/qrl8-settings"));
  return ParseCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsStartsWithNothingSet)
{
  const TCommandLine line = parse({});
  EXPECT_FALSE(line.Ends);
  EXPECT_FALSE(line.Address || line.Irq || line.Filters || line.Sheet);
}

TEST(CommandLine, SetupValuesComeBackAsTyped)
{
  const TCommandLine line = parse({"--address", "3f0", "--irq=None", "--filters", "1, 3", "--sheet", "out sheet.pdf"});
  EXPECT_FALSE(line.Ends);
  EXPECT_EQ(line.Address, QStringLiteral("3f0"));
  EXPECT_EQ(line.Irq, QStringLiteral("None"));
  EXPECT_EQ(line.Filters, QStringLiteral("1, 3"));
  EXPECT_EQ(line.Sheet, QStringLiteral("out sheet.pdf"));
}

TEST(CommandLine, AnEmptyValueIsGivenNotAbsent)
{
  const TCommandLine line = parse({"--address="});
  ASSERT_TRUE(line.Address.has_value());
  EXPECT_EQ(*line.Address, QString());
  EXPECT_FALSE(line.Irq);
}

TEST(CommandLine, HelpNamesTheProgramAsStartedAndEveryOption)
{
  const TCommandLine line = parse({"--help"});
  EXPECT_TRUE(line.Ends);
  EXPECT_EQ(line.ExitStatus, 0);
  EXPECT_TRUE(line.Output.startsWith(QStringLiteral("Usage: qrl8-settings [options]\n"))) << line.Output.toStdString();
  for (const char *option : {"--help", "--version", "--address <hex>", "--irq <level>", "--filters <list>",
                             "--sheet <file.pdf>", "Wayland", "QT_QPA_PLATFORM"})
    EXPECT_TRUE(line.Output.contains(QLatin1String(option))) << option;
  EXPECT_TRUE(line.Error.isEmpty());
}

struct Mistake {
  const char *description;
  QStringList arguments;
  const char *message;
};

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
  EXPECT_TRUE(line.Output.isEmpty());
  EXPECT_TRUE(line.Error.startsWith(QStringLiteral("qrl8-settings: ") + QLatin1String(GetParam().message)))
    << line.Error.toStdString();
  EXPECT_TRUE(line.Error.endsWith(QStringLiteral("Try 'qrl8-settings --help' for more information.\n")));
}

INSTANTIATE_TEST_SUITE_P(
  Cases, CommandLineMistakes,
  testing::Values(Mistake{"an unknown long option", {"--frobnicate"}, "Unknown option 'frobnicate'."},
                  Mistake{"a Qt option is not taken", {"-platform", "xcb"}, "Unknown options: p, l, a, t, f, o, r, m."},
                  Mistake{"a value missing at the end", {"--irq"}, "Missing value after '--irq'."},
                  Mistake{"a value on a switch", {"--version=2"}, "Unexpected value after '--version'."},
                  Mistake{"a stray argument", {"300"}, "Unexpected argument '300'."},
                  Mistake{"a mistake beside help", {"--help", "--nonsense"}, "Unknown option 'nonsense'."}),
  [](const testing::TestParamInfo<Mistake> &info) { return testsupport::CaseName(info.param.description); });

// ---- the built program ----------------------------------------------------

struct ProgramRun {
  int status = -1;
  QString output;
  QString error;
};

// Runs the program without any display: whatever these options do must not
// need one.
ProgramRun runProgram(const QStringList &arguments)
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QLatin1String(name));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(SETTINGS_BINARY), arguments);
  ProgramRun run;
  if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
    return run;
  run.status = program.exitCode();
  run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
  run.error = QString::fromLocal8Bit(program.readAllStandardError());
  return run;
}

TEST(Program, HelpPrintsUsageAndEnds)
{
  const ProgramRun run = runProgram({QStringLiteral("--help")});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.output.startsWith(QStringLiteral("Usage: Settings [options]\n"))) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(QStringLiteral("--address <hex>")));
  EXPECT_EQ(run.error, QString());
}

TEST(Program, VersionPrintsNameAndVersionAndEnds)
{
  const ProgramRun run = runProgram({QStringLiteral("-v")});
  EXPECT_EQ(run.status, 0);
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

} // namespace
