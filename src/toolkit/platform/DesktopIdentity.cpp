#include "toolkit/platform/DesktopIdentity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

#ifndef SETTINGS_APP_ID
#error "SETTINGS_APP_ID comes from the build (cmake/Install.cmake)"
#endif

// The icon's sizes live in a static library's resources, which are not
// registered by themselves. Outside any namespace: the macro declares the
// registering function where it stands.
static void loadIconResources()
{
  Q_INIT_RESOURCE(app_icon);
}

namespace toolkit {

namespace {

const QString AppId = QStringLiteral(SETTINGS_APP_ID);
const QString ProgramName = QStringLiteral("Settings");

// Every size drawn for the icon theme, so that no size is made by scaling.
QIcon programIcon()
{
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icons"));
  while (sizes.hasNext())
    icon.addFile(sizes.next() + QStringLiteral("/apps/") + AppId + QStringLiteral(".png"));
  return icon;
}

} // namespace

void SetDesktopIdentity()
{
  // The program's name whatever command started it: message boxes without
  // a caption of their own show it.
  QCoreApplication::setApplicationName(ProgramName);
  loadIconResources();
  QGuiApplication::setWindowIcon(programIcon());
  QGuiApplication::setDesktopFileName(AppId);
}

} // namespace toolkit
