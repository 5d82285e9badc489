#pragma once
// What a window asks of the window manager: its kind and decorations, and
// what a few window managers need beyond the hints every other one reads.

#include <Qt>

class QWidget;

namespace toolkit {

// A tool window has a close box and nothing else. Most window managers take
// that from the Motif hints Qt sets (no minimize, no maximize function);
// openbox ignores those for these two buttons and keeps them on a utility
// window, but leaves them off a toolbar window. On openbox the window is
// therefore typed a toolbar before it is mapped; elsewhere nothing changes.
void KeepToolWindowToCloseBox(QWidget *window);

// Ties a mapped window to its owner's window (ICCCM's WM_TRANSIENT_FOR), so
// that the window manager keeps it with the owner: above it, and minimized
// with it. Qt gives that hint to tool windows and dialogs alone, and takes
// it from any other window each time it maps it: it is given again after
// every show. Nothing happens off X11, or while either window is unmapped.
void KeepWithOwner(QWidget *window, QWidget *owner);

// KeepWithOwner for a window and the window of its parent widget, if any,
// with the transient parent Qt keeps for it set too.
void StayWithOwnerWindow(QWidget *window);

// The window flags of a top-level window: a tool window's small caption
// has a close box and nothing else; a frameless one has no frame at all.
Qt::WindowFlags WindowFlagsFor(bool toolWindow, bool frameless, bool stayOnTop);

} // namespace toolkit
