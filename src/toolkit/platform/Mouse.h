#pragma once
// The pointer as the whole screen sees it: where it is, in screen
// coordinates, whichever window it is over.

#include <QPoint>

namespace toolkit::Mouse {

// The pointer's position on the screen.
QPoint CursorPos();
// Moves the pointer; tests put it where a user's hand would be.
void SetCursorPos(QPoint position);

} // namespace toolkit::Mouse
