#pragma once
// The X display, met before the X11 platform connects to it.

#include <string>

namespace toolkit {

// Whether Qt will start its X11 platform: the first of the user's platforms,
// or X11 when none is chosen.
bool X11PlatformChosen();

// What the display named by DISPLAY answered when it was asked.
struct TDisplayAnswer {
  // False when the display took the connection and then said nothing in
  // time: the X11 platform would wait on it for ever, with no window and no
  // word to the user.
  bool Answered = true;
  // The accessibility bus announced on the root window; empty when there is
  // none.
  std::string AccessibilityBus;
};

// Asks the display once, on the first call, for its connection set-up and
// the root window's accessibility bus, for at most a few seconds; later
// calls give the same answer. A display that cannot be reached at all has
// answered: the platform then says at once why it cannot connect. Another
// platform than X11, or no display named, is not asked and has answered.
const TDisplayAnswer &AskTheDisplay();

// Closes the connection the display was asked on, once the X11 platform has
// its own (its server would reset were it left without a client between
// the two).
void LetGoOfTheDisplay();

} // namespace toolkit
