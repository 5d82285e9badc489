#pragma once
// What the suites share: the application, with its error handler recording
// instead of showing a box, and small helpers for pixels.

#include "toolkit/Application.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace testsupport {

class Application : public toolkit::TApplication {
public:
  Application(int &argc, char **argv);
  using toolkit::TApplication::ClearTerminated;
  static Application *Instance() { return static_cast<Application *>(toolkit::TApplication::Instance()); }
};

// Messages the standard error handler received since the last call.
QStringList TakeReportedErrors();

// Pixel as 0xRRGGBB.
inline unsigned Rgb(const QImage &image, int x, int y)
{
  return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace testsupport
