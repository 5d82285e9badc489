// Settings: shows the card photograph and helps set the card's switches and
// jumpers. Takes no command line and reads no files.

#include "app/template.h"
#include "toolkit/Application.h"

#include <QByteArray>

int main(int, char **argv)
{
  // On a Wayland session the program must place its windows at screen
  // positions and read the pointer's screen position, which only X11
  // (XWayland) allows; the user's own choice of platform is left alone.
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "xcb");

  int argc = 1; // the command line is not read
  char *args[] = {argv[0], nullptr};
  toolkit::TApplication application(argc, args);
  InitSettings();
  TMainForm mainForm;
  application.SetMainForm(&mainForm);
  return application.Run();
}
