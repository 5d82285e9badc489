#pragma once
// What the suites share: the application, with its error handler recording
// instead of showing a box, and small helpers for pixels.

#include "toolkit/forms/Application.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

namespace testsupport {

// Built with AddressSanitizer, whichever compiler built it: gcc says so by a
// macro, clang answers a feature query instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitized = true;
#else
inline constexpr bool AddressSanitized = false;
#endif
#else
inline constexpr bool AddressSanitized = false;
#endif

class Application : public toolkit::TApplication {
public:
  Application(int &argc, char **argv);
  using toolkit::TApplication::ClearTerminated;
  static Application *Instance() { return static_cast<Application *>(toolkit::TApplication::Instance()); }
};

// Messages the standard error handler received since the last call.
QStringList TakeReportedErrors();

// The name of the control that has the focus, a control's inner widget
// counting as the control; "(none)" when no control has it.
QString FocusedControlName();

// A table row's description as a test name: its words run together, each
// capitalised ("the close box is Done" gives TheCloseBoxIsDone).
inline std::string CaseName(const char *description)
{
  std::string name;
  bool wordStart = true;
  for (const char *c = description; *c; ++c) {
    const bool alnum = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
    if (alnum)
      name += wordStart && *c >= 'a' && *c <= 'z' ? char(*c - 'a' + 'A') : *c;
    wordStart = !alnum;
  }
  return name.empty() ? std::string("Unnamed") : name;
}

// Pixel as 0xRRGGBB.
inline unsigned Rgb(const QImage &image, int x, int y)
{
  return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace testsupport

// A failed comparison of texts, or of lists of them, shows the texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
  *out << '"' << text.toStdString() << '"';
}
