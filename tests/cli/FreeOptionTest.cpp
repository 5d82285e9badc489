// --free, and clashes of --address and --irq, from the built program run
// without a display: on the kernel tables of tests/computers, and on this
// machine's own.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
  int status = -1;
  QString output;
  QString error;
};

// computer: a folder of tests/computers, or nullptr for this machine's /proc.
ProgramRun RunProgram(const QStringList &arguments, const char *computer)
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SETTINGS_PROC_DIR"})
    environment.remove(QLatin1String(name));
  if (computer)
    environment.insert(QStringLiteral("SETTINGS_PROC_DIR"),
                       QStringLiteral(SETTINGS_SOURCE_DIR "/tests/computers/") + QLatin1String(computer));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(SETTINGS_BINARY), arguments);
  ProgramRun run;
  if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
    return run;
  run.status = program.exitCode();
  run.output = QString::fromUtf8(program.readAllStandardOutput());
  run.error = QString::fromUtf8(program.readAllStandardError());
  return run;
}

// The program's own messages on standard error, without what Qt's
// offscreen platform says of itself.
QString Messages(const QString &error)
{
  QStringList own;
  for (const QString &line : error.split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("Settings: ")))
      own << line + QLatin1Char('\n');
  return own.join(QString());
}

} // namespace

TEST(FreeOption, PrintsTheFreeAddressesAndLevelsAndEnds)
{
  const ProgramRun desktop = RunProgram({QStringLiteral("--free")}, "desktop-parport");
  EXPECT_EQ(desktop.status, 0);
  EXPECT_EQ(desktop.output, "Free addresses: 100-28C, 2A0-2F4, 300-374, 37C-3BC, 3E0-3F4\n"
                            "Free IRQ levels: 3, 5, 6, 10, 11, 14, 15\n");
  EXPECT_EQ(desktop.error, "");

  const ProgramRun notRoot = RunProgram({QStringLiteral("--free")}, "non-root");
  EXPECT_EQ(notRoot.status, 0);
  EXPECT_EQ(notRoot.output, "Free addresses: cannot tell: run as administrator to check the addresses\n"
                            "Free IRQ levels: 3, 5, 6, 10, 11, 14, 15\n");
}

// Whatever this machine is, the two lines come, and they are either ranges of
// the card's addresses and a list of its levels, or say why not.
TEST(FreeOption, OnThisMachine)
{
  const ProgramRun here = RunProgram({QStringLiteral("--free")}, nullptr);
  EXPECT_EQ(here.status, 0);
  const QStringList lines = here.output.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3) << here.output.toStdString();
  EXPECT_TRUE(lines[0].contains(QRegularExpression(
      QStringLiteral("^Free addresses: (none|cannot tell: .+|[1-3][0-9A-F]{2}(-[1-3][0-9A-F]{2})?(, .+)?)$"))))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].contains(QRegularExpression(
      QStringLiteral("^Free IRQ levels: (none|cannot tell: .+|(2|3|4|5|6|7|10|11|12|14|15)(, .+)?)$"))))
      << lines[1].toStdString();
  EXPECT_EQ(lines[2], "");
}

TEST(FreeOption, AClashOfTheGivenSettingsIsToldAndTheSheetWrittenAllTheSame)
{
  QTemporaryDir dir;
  const QString pdf = dir.filePath("clash.pdf");
  const ProgramRun clash = RunProgram({"--address", "378", "--irq", "7", "--sheet", pdf}, "desktop-parport");
  EXPECT_EQ(clash.status, 0) << clash.error.toStdString();
  EXPECT_EQ(Messages(clash.error), "Settings: --address 378: 378–37B is used by parport0 on this computer\n"
                                   "Settings: --irq 7: IRQ 7 is used by parport0 on this computer\n");
  EXPECT_TRUE(QFile::exists(pdf));

  // Ports the firmware keeps for a board device clash as a driver's do; the
  // card's IRQ 2 is the computer's IRQ 9.
  const ProgramRun reserved =
      RunProgram({"--address", "290", "--irq", "2", "--sheet", dir.filePath("reserved.pdf")}, "desktop-parport");
  EXPECT_EQ(reserved.status, 0) << reserved.error.toStdString();
  EXPECT_EQ(Messages(reserved.error),
            "Settings: --address 290: 290–293 is reserved by the firmware for a board device (pnp 00:07) on this "
            "computer\n"
            "Settings: --irq 2: IRQ 2 (IRQ 9 on this computer) is used by acpi\n");

  const ProgramRun free =
      RunProgram({"--address", "300", "--irq", "5", "--sheet", dir.filePath("free.pdf")}, "desktop-parport");
  EXPECT_EQ(free.status, 0);
  EXPECT_EQ(Messages(free.error), "");

  // With --free the settings given are checked too and the answer told
  // with the free ones, free or not; the program still ends without a
  // window.
  const ProgramRun both = RunProgram({"--free", "--address", "300", "--irq", "2"}, "desktop-parport");
  EXPECT_EQ(both.status, 0);
  EXPECT_EQ(both.output, "Free addresses: 100-28C, 2A0-2F4, 300-374, 37C-3BC, 3E0-3F4\n"
                         "Free IRQ levels: 3, 5, 6, 10, 11, 14, 15\n"
                         "--address 300: 300–303 is free on this computer\n"
                         "--irq 2: IRQ 2 (IRQ 9 on this computer) is used by acpi\n");
  EXPECT_EQ(Messages(both.error), "");
}

TEST(FreeOption, IsListedInTheHelp)
{
  const TCommandLine line = ParseCommandLine({"Settings", "--help"});
  EXPECT_TRUE(line.Output.contains("--free")) << line.Output.toStdString();
  EXPECT_TRUE(ParseCommandLine({"Settings", "--free"}).Free);
  EXPECT_FALSE(ParseCommandLine({"Settings"}).Free);
}
