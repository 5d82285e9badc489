/*
 * Keeps child widgets in place when their parent is resized, by anchors or by alignment. Both
 * settings are stored as dynamic properties on the child, and setting one can put a watcher on the
 * parent. On a resize the watcher first moves or stretches the unaligned children by the change in
 * size, then packs the aligned ones against the edges.
 */
#include "toolkit/Anchoring.h"

#include <QEvent>
#include <QResizeEvent>
#include <QVariant>
#include <QWidget>

namespace toolkit {

namespace {

const char *const anchorsKey = "_toolkit_anchors";
const char *const alignKey = "_toolkit_align";

class AnchorWatcher : public QObject {
public:
  explicit AnchorWatcher(QWidget *parent) : QObject(parent) { parent->installEventFilter(this); }

  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (event->type() == QEvent::Resize) {
      auto *resize = static_cast<QResizeEvent *>(event);
      auto *parent = static_cast<QWidget *>(watched);
      // Without a valid old size there is no difference to apply, so anchors are skipped;
      // alignment needs only the new size.
      if (resize->oldSize().isValid())
        follow(parent, resize->size() - resize->oldSize());
      RealignChildren(parent);
    }
    return false;
  }

private:
  static void follow(QWidget *parent, QSize delta)
  {
    for (QObject *object : parent->children()) {
      auto *child = qobject_cast<QWidget *>(object);
      if (!child || child->isWindow() || Align(child) != alNone)
        continue;
      const TAnchors anchors = Anchors(child);
      QRect r = child->geometry();
      // Example for a parent growing from 200 to 260 with a child at 10, 50 wide: both anchors
      // widen it to 110, right alone moves it to 70, neither moves it by half to 40.
      if (anchors.testFlag(akLeft) && anchors.testFlag(akRight))
        r.setWidth(r.width() + delta.width());
      else if (anchors.testFlag(akRight))
        r.moveLeft(r.left() + delta.width());
      else if (!anchors.testFlag(akLeft))
        r.moveLeft(r.left() + delta.width() / 2);
      if (anchors.testFlag(akTop) && anchors.testFlag(akBottom))
        r.setHeight(r.height() + delta.height());
      else if (anchors.testFlag(akBottom))
        r.moveTop(r.top() + delta.height());
      else if (!anchors.testFlag(akTop))
        r.moveTop(r.top() + delta.height() / 2);
      if (r != child->geometry())
        child->setGeometry(r);
    }
  }
};

void watch(QWidget *parent)
{
  if (!parent)
    return;
  // One watcher per parent: a second would apply the same size change twice.
  for (QObject *child : parent->children()) {
    if (dynamic_cast<AnchorWatcher *>(child))
      return;
  }
  new AnchorWatcher(parent);
}

} // namespace

TAnchors Anchors(const QWidget *control)
{
  const QVariant value = control->property(anchorsKey);
  return value.isValid() ? TAnchors(value.toUInt()) : TAnchors(akLeft | akTop);
}

void SetAnchors(QWidget *control, TAnchors anchors)
{
  control->setProperty(anchorsKey, uint(anchors.toInt()));
  // Default anchors keep a child's place and size, so they need no watcher.
  if (anchors != TAnchors(akLeft | akTop))
    watch(control->parentWidget());
}

TAlign Align(const QWidget *control)
{
  return TAlign(control->property(alignKey).toInt());
}

void SetAlign(QWidget *control, TAlign align)
{
  control->setProperty(alignKey, int(align));
  if (align != alNone && control->parentWidget()) {
    watch(control->parentWidget());
    RealignChildren(control->parentWidget());
  }
}

void RealignChildren(QWidget *parent)
{
  // Children are placed in the order of children(), each edge strip shrinking the room. In 200 by
  // 100, a top child 20 high leaves 80 rows for a left child after it.
  QRect room = parent->rect();
  for (QObject *object : parent->children()) {
    auto *child = qobject_cast<QWidget *>(object);
    if (!child || child->isWindow() || child->isHidden())
      continue;
    switch (Align(child)) {
    case alTop:
      child->setGeometry(room.left(), room.top(), room.width(), child->height());
      room.setTop(room.top() + child->height());
      break;
    case alBottom:
      // QRect's bottom is the last row inside: with bottom 99 and height 20 the child starts at
      // 80, and 79 is the new bottom.
      child->setGeometry(room.left(), room.bottom() + 1 - child->height(), room.width(), child->height());
      room.setBottom(room.bottom() - child->height());
      break;
    case alLeft:
      child->setGeometry(room.left(), room.top(), child->width(), room.height());
      room.setLeft(room.left() + child->width());
      break;
    case alRight:
      child->setGeometry(room.right() + 1 - child->width(), room.top(), child->width(), room.height());
      room.setRight(room.right() - child->width());
      break;
    case alClient:
      // Does not shrink the room, so edge-aligned siblings must come earlier.
      child->setGeometry(room);
      break;
    case alNone:
      break;
    }
  }
}

} // namespace toolkit
