#pragma once
// Choosing and starting the window system, before the application object
// exists: a run that opens no window touches none, and a run that needs one
// says in one line why it cannot have it instead of aborting.

#include <QString>

#include <optional>

namespace toolkit {

// The exit status of a start that failed.
inline constexpr int StartFailedStatus = 1;

// For a run that opens no window (the settings sheet from the command
// line): Qt's screenless platform, no display connection and no desktop bus,
// so that nothing outside the process can hold it; and Qt's own notices
// (a platform's missing features) kept off standard error, where the
// program's output goes.
void UseNoWindowSystem();

// On a Wayland session the program runs on X11 (XWayland): it places its
// windows at screen positions and reads the pointer's screen position,
// which Wayland does not allow. The user's own choice of platform stays.
void PreferX11OnWayland();

// Why no window can open, when that is plain before trying (the X11
// platform without a display named, or with one that takes the connection
// and does not answer in time): one line to show the user.
std::optional<QString> MissingDisplay();

// From here to EndWindowSystemWatch, a window system that fails to start
// ends the program with one line on standard error, what was missing, and
// StartFailedStatus, where Qt would abort. The end of the watch, once the
// application object exists, also closes the connection the display was
// asked on.
void WatchWindowSystemStart();
void EndWindowSystemWatch();

} // namespace toolkit
