#pragma once
// Tells the desktop which program the windows belong to.

namespace toolkit {

// Gives every window the program's icon, which task bars and window
// switchers show, and names the program's desktop entry, by which task bars
// group its windows and find its name. Called once the application exists.
void SetDesktopIdentity();

} // namespace toolkit
