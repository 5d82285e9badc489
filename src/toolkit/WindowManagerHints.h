#pragma once
// What a few window managers need beyond the hints every other one reads.

class QWidget;

namespace toolkit {

// A tool window has a close box and nothing else. Most window managers take
// that from the Motif hints Qt sets (no minimize, no maximize function);
// openbox ignores those for these two buttons and keeps them on a utility
// window, but leaves them off a toolbar window. On openbox the window is
// therefore typed a toolbar before it is mapped; elsewhere nothing changes.
void KeepToolWindowToCloseBox(QWidget *window);

} // namespace toolkit
