#pragma once

namespace toolkit {

// Whether a drop-down list (of a combo box, a menu) is open: it is a window
// of its own, and the pointer going there has not left the window it
// belongs to.
bool DropDownOpen();

} // namespace toolkit
