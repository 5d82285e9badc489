#pragma once
// The desktop's message buses, met before the window system is opened.

namespace toolkit {

// The platform layer connects to the accessibility bus (the one
// AT_SPI_BUS_ADDRESS names, or else, through the session bus, the one the
// root window announces) synchronously while the main window is built, and a bus
// that takes the connection but never answers (or authenticates the client
// and then falls silent) holds the program for the bus library's 25 s
// timeout per call. This goes through each bus's authentication to the
// answer of its first call, for at most a fraction of a second a bus, before
// anything else opens them; a silent one is left out for this process
// (screen-reader support then stays off, as it would with no bus at all). A
// bus that answers is left as it is; a missing one stays missing (the bus
// library is kept from starting one of its own). Call it before the
// application object is created.
void LeaveOutSilentBuses();

// Leaves the session bus out of this process, and with it the accessibility
// bus: none is looked for and none is started on the side.
void LeaveOutSessionBus();

} // namespace toolkit
