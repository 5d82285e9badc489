#pragma once
// The desktop's message buses, met before the window system is opened.

namespace toolkit {

// The platform layer asks the session bus, and through it the accessibility
// bus, synchronously while the main window is built, and a bus that takes
// the connection but never answers holds the program for the bus library's
// 25 s timeout per call. This checks both, each for at most a fraction of a
// second, before anything else opens them; a silent one is left out for this
// process (screen-reader support then stays off, as it would with no bus at
// all). A bus that answers, or is missing, is left as it is. Call it before
// the application object is created.
void LeaveOutSilentBuses();

} // namespace toolkit
