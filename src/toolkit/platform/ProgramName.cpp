/*
 * Keeps one name for the whole program, taken from a path's last component.
 */
#include "toolkit/platform/ProgramName.h"

#include "toolkit/core/Printable.h"

namespace toolkit {

namespace {

QString invoked = QStringLiteral("Settings");

} // namespace

QString InvokedName()
{
  return invoked;
}

void SetInvokedName(const QString &path, const QString &fallback)
{
  // "/usr/bin/tool" gives "tool"; "bin/" gives an empty name.
  const QString name = Printable(path.section(QLatin1Char('/'), -1));
  invoked = name.isEmpty() ? fallback : name;
}

} // namespace toolkit
