#pragma once
// Anchors and alignment of child controls: when a parent is resized, a child
// anchored to both opposite edges stretches, one anchored to the far edge
// follows it, and one anchored to neither keeps its relative place. Qt has no
// such notion, so a small watcher on the parent applies them.

#include "toolkit/core/Types.h"

class QWidget;

namespace toolkit {

class TControl;

// A control's anchors or alignment changed: its parent starts following its
// own size changes for it.
void AnchorsChanged(TControl *control);
void AlignChanged(TControl *control);
// Re-applies alignment of the parent's aligned children (after a child is
// added or the alignment changed).
void RealignChildren(QWidget *parent);

} // namespace toolkit
