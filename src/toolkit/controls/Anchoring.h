#pragma once
// Anchors and alignment of child controls: when a parent is resized, a child
// anchored to both opposite edges stretches, one anchored to the far edge
// follows it, and one anchored to neither keeps its relative place. Qt has no
// such notion, so a small watcher on the parent applies them.

#include "toolkit/core/Types.h"

#include <QSize>

class QWidget;

namespace toolkit {

class TControl;
class TWinControl;

// A control's anchors or alignment changed: its parent starts following its
// own size changes for it.
void AnchorsChanged(TControl *control);
void AlignChanged(TControl *control);
// Re-applies alignment of the parent's aligned children (after a child is
// added or the alignment changed).
void RealignChildren(QWidget *parent);

// The client size that encloses parent's visible controls, with the space
// they keep from the left and top edges repeated right and below. Controls
// aligned to an edge keep their band along it; a control aligned to the
// whole client area takes what is left. None when no unaligned control has
// a size of its own to enclose.
QSize ClientSizeToFit(const TWinControl *parent);

} // namespace toolkit
