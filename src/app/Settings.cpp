// Settings: shows the card photograph and helps set the card's switches and
// jumpers. Reads only the kernel's tables of ports and interrupts in use; the
// command line offers --help and --version, makes settings at start, tells
// what this computer leaves free, and writes the settings sheet without a
// window.

#include "SetupCtrls/TBoardImage.h"
#include "app/ClashCheck.h"
#include "app/CommandLine.h"
#include "app/template.h"
#include "toolkit/forms/Application.h"
#include "toolkit/platform/DesktopBuses.h"
#include "toolkit/platform/DesktopIdentity.h"
#include "toolkit/platform/MemoryRunningOut.h"
#include "toolkit/platform/ProgramName.h"
#include "toolkit/platform/WindowSystem.h"

#include <cstdio>

namespace {

// Opens no window, so needs no display, and nothing outside the process can
// hold it; or the window system and the desktop's buses as the user has them.
// False, with the reason said, when the program cannot have a window.
bool ChooseWindowSystem(bool withWindow)
{
  if (!withWindow) {
    toolkit::UseNoWindowSystem();
    return true;
  }
  toolkit::PreferX11OnWayland();
  if (const std::optional<QString> missing = toolkit::MissingDisplay()) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(toolkit::InvokedName()), qPrintable(*missing));
    return false;
  }
  // Before anything opens them: a stuck bus must not hold the window back.
  toolkit::LeaveOutSilentBuses();
  toolkit::WatchWindowSystemStart();
  return true;
}

} // namespace

int main(int argc, char **argv)
{
  // Read before the window system is opened: --help works without a display.
  const TCommandLine commandLine = ReadCommandLine(argc, argv);
  if (commandLine.Ends)
    return commandLine.ExitStatus;
  toolkit::EndPlainlyWhenMemoryRunsOut();
  TStartSettings start =
      CheckStartSettings(commandLine.Address, commandLine.Irq, commandLine.Filters, commandLine.Sheet);
  if (!start.Error.isEmpty())
    return ReportStartSettingsError(start);
  // Asked what this computer leaves free, the user hears it of the settings
  // given too, whether they clash or not.
  start.TellUse = commandLine.Free;
  const std::filesystem::path kernelTables = KernelTablesFolder();
  if (commandLine.Free) {
    PrintFreeOnThisComputer(kernelTables);
    if (!start.Address && !start.IRQItem && !start.FilterTags && !start.Sheet)
      return 0;
  }
  // The settings sheet, and the clashes --free reports, need no window.
  const bool withWindow = !start.Sheet && !commandLine.Free;
  if (!ChooseWindowSystem(withWindow))
    return toolkit::StartFailedStatus;

  // Qt's own options are not offered: the application sees the name alone.
  int qtArgc = 1;
  char *args[] = {argv[0], nullptr};
  toolkit::TApplication application(qtArgc, args);
  if (withWindow)
    toolkit::EndWindowSystemWatch();
  toolkit::SetDesktopIdentity();
  try {
    InitSettings();
    TMainForm mainForm;
    // The photograph decodes while the window is built and laid out. A
    // damaged one must end the start here, not leave the window showing
    // without it.
    mainForm.LayOut();
    mainForm.BoardImage1->Picture().WaitUntilDecoded();
    mainForm.CheckResourcesIn(kernelTables);
    if (mainForm.StartWith(start) || commandLine.Free)
      return 0;
    application.SetMainForm(&mainForm);
    return application.Run();
  } catch (...) {
    return application.ReportFailedStart();
  }
}
