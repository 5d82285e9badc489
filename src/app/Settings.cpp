// Settings: shows the card photograph and helps set the card's switches and
// jumpers. Reads only the kernel's tables of ports and interrupts in use; the
// command line offers --help and --version, makes settings at start, tells
// what this computer leaves free, and writes the settings sheet without a
// window.

#include "SetupCtrls/TBoardImage.h"
#include "app/ClashCheck.h"
#include "app/CommandLine.h"
#include "app/template.h"
#include "toolkit/core/Language.h"
#include "toolkit/forms/Application.h"
#include "toolkit/platform/DesktopBuses.h"
#include "toolkit/platform/DesktopIdentity.h"
#include "toolkit/platform/MemoryRunningOut.h"
#include "toolkit/platform/ProgramName.h"
#include "toolkit/platform/WindowSystem.h"

#include <cstdio>
#include <cstring>
#include <new>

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

// Qt's libraries allocate in their own initialisers, before main: memory
// running out there ends the program plainly too. The program's
// pre-initialisers run before those of any library.
void EndPlainlyFromTheStart(int argc, char **argv, char **)
{
  const char *path = argc > 0 && argv[0] ? argv[0] : "Settings";
  const char *slash = std::strrchr(path, '/');
  toolkit::EndPlainlyWhenMemoryRunsOut(slash ? slash + 1 : path);
}

[[gnu::used, gnu::section(".preinit_array")]] void (*const endPlainlyFromTheStart)(int, char **, char **) =
    EndPlainlyFromTheStart;

// The platform plugin Qt loads as the application starts ends the program
// with an abort where it cannot be mapped for want of memory: the memory
// it takes (about half a megabyte) is made sure of first, with room to spare.
constexpr std::size_t kApplicationStartMemory = 8u << 20;

} // namespace

int main(int argc, char **argv)
{
  // Before anything is said: --help and every message speak the desktop's
  // language.
  toolkit::ChooseDesktopLanguage();
  // Read before the window system is opened: --help works without a display.
  const TCommandLine commandLine = ReadCommandLine(argc, argv);
  if (commandLine.Ends)
    return commandLine.ExitStatus;
  toolkit::EndPlainlyWhenMemoryRunsOut(toolkit::InvokedName().toLocal8Bit().constData());
  TStartSettings start =
      CheckStartSettings(commandLine.Address, commandLine.Irq, commandLine.Filters, commandLine.Sheet,
                         commandLine.Printer);
  if (!start.Error.isEmpty())
    return ReportStartSettingsError(start);
  // Asked what this computer leaves free, the user hears it of the settings
  // given too, whether they clash or not.
  start.TellUse = commandLine.Free;
  const std::filesystem::path kernelTables = KernelTablesFolder();
  if (commandLine.Free) {
    PrintFreeOnThisComputer(kernelTables);
    if (!start.Address && !start.IRQItem && !start.FilterTags && !start.Sheet && !start.Printer)
      return 0;
  }
  // The settings sheet, written or printed, and the clashes --free reports,
  // need no window.
  const bool withWindow = !start.Sheet && !start.Printer && !commandLine.Free;
  if (!ChooseWindowSystem(withWindow))
    return toolkit::StartFailedStatus;

  try {
    toolkit::RequireMemory(kApplicationStartMemory);
  } catch (const std::bad_alloc &) {
    // The line made above, in the program's language, as it ends.
    toolkit::SayNotEnoughMemory();
    return toolkit::StartFailedStatus;
  }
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
