// Folder controls: the control and its surface, windowed and painted controls, anchoring, accessibility.

#include "toolkit/controls/Anchoring.h"

#include "toolkit/controls/Control.h"
#include "toolkit/controls/ControlSurface.h"
#include "toolkit/controls/WinControl.h"

#include <QEvent>
#include <QHash>
#include <QResizeEvent>
#include <QVariant>
#include <QWidget>

namespace toolkit {

namespace {

// Where a child stood and how large its parent was when it was laid out:
// every later size of the parent is worked out from this, never from the
// last size, so that no rounding piles up however often the parent changes.
struct AnchorRule {
  QRect designed;
  QSize parentSize;
  QRect lastApplied;
};

// MulDiv's rounding: to the nearest, halves away from zero.
int scaled(int value, int numerator, int denominator)
{
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// One axis of an anchored child: stretched between both edges, following the
// far edge, or keeping its centre at the same share of the parent.
void followAxis(bool nearEdge, bool farEdge, int start, int length, int parentNow, int parentThen, int &newStart,
                int &newLength)
{
  newStart = start;
  newLength = length;
  const int delta = parentNow - parentThen;
  if (nearEdge && farEdge)
    newLength = length + delta;
  else if (farEdge)
    newStart = start + delta;
  else if (!nearEdge)
    newStart = parentThen > 0 ? scaled(start + length / 2, parentNow, parentThen) - length / 2 : start + delta / 2;
}

class AnchorWatcher : public QObject {
public:
  explicit AnchorWatcher(QWidget *parent) : QObject(parent) { parent->installEventFilter(this); }

  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (event->type() == QEvent::Resize) {
      auto *resize = static_cast<QResizeEvent *>(event);
      auto *parent = static_cast<QWidget *>(watched);
      if (resize->oldSize().isValid())
        follow(parent, resize->oldSize(), resize->size());
      RealignChildren(parent);
    }
    return false;
  }

  // The child is laid out anew: its next rule is taken at the next change.
  void Forget(QObject *child) { rules_.remove(child); }

private:
  void follow(QWidget *parent, QSize oldSize, QSize newSize)
  {
    // Children that left keep no rule that a newcomer at the same address
    // could inherit.
    for (auto it = rules_.begin(); it != rules_.end();)
      it = parent->children().contains(it.key()) ? std::next(it) : rules_.erase(it);
    for (QObject *object : parent->children()) {
      TControl *control = ControlOfSurface(object);
      if (!control)
        continue;
      QWidget *child = control->Surface();
      if (child->isWindow() || control->Align() != alNone)
        continue;
      AnchorRule &rule = rules_[child];
      // A child placed anew since its last anchoring was laid out for the
      // parent's size just before this change.
      if (!rule.parentSize.isValid() || child->geometry() != rule.lastApplied)
        rule = {child->geometry(), oldSize, child->geometry()};
      const TAnchors anchors = control->Anchors();
      int left, width, top, height;
      followAxis(anchors.testFlag(akLeft), anchors.testFlag(akRight), rule.designed.x(), rule.designed.width(),
                 newSize.width(), rule.parentSize.width(), left, width);
      followAxis(anchors.testFlag(akTop), anchors.testFlag(akBottom), rule.designed.y(), rule.designed.height(),
                 newSize.height(), rule.parentSize.height(), top, height);
      const QRect r(left, top, width, height);
      if (r != child->geometry())
        child->setGeometry(r);
      rule.lastApplied = child->geometry();
    }
  }

  QHash<QObject *, AnchorRule> rules_;
};

AnchorWatcher *watcherOf(QWidget *parent)
{
  for (QObject *child : parent->children()) {
    if (auto *watcher = dynamic_cast<AnchorWatcher *>(child))
      return watcher;
  }
  return nullptr;
}

void watch(QWidget *parent)
{
  if (parent && !watcherOf(parent))
    new AnchorWatcher(parent);
}

} // namespace

void AnchorsChanged(TControl *control)
{
  QWidget *parent = control->Surface()->parentWidget();
  if (!parent || control->Surface()->isWindow())
    return;
  if (AnchorWatcher *watcher = watcherOf(parent))
    watcher->Forget(control->Surface());
  if (control->Anchors() != TAnchors(akLeft | akTop))
    watch(parent);
}

void AlignChanged(TControl *control)
{
  QWidget *parent = control->Surface()->parentWidget();
  if (control->Align() != alNone && parent && !control->Surface()->isWindow()) {
    watch(parent);
    RealignChildren(parent);
  }
}

void RealignChildren(QWidget *parent)
{
  QRect room = parent->rect();
  for (QObject *object : parent->children()) {
    TControl *control = ControlOfSurface(object);
    if (!control)
      continue;
    QWidget *child = control->Surface();
    if (child->isWindow() || child->isHidden())
      continue;
    switch (control->Align()) {
    case alTop:
      child->setGeometry(room.left(), room.top(), room.width(), child->height());
      room.setTop(room.top() + child->height());
      break;
    case alBottom:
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
      child->setGeometry(room);
      break;
    case alNone:
      break;
    }
  }
}

QSize ClientSizeToFit(const TWinControl *parent)
{
  QRect box;                  // the unaligned controls
  QMargins bands(0, 0, 0, 0); // the room the edge-aligned controls take
  for (const TControl *child : parent->ControlList()) {
    if (!child->Visible())
      continue;
    switch (child->Align()) {
    case alNone:
      box |= child->BoundsRect();
      break;
    case alTop:
      bands.setTop(bands.top() + child->Height());
      break;
    case alBottom:
      bands.setBottom(bands.bottom() + child->Height());
      break;
    case alLeft:
      bands.setLeft(bands.left() + child->Width());
      break;
    case alRight:
      bands.setRight(bands.right() + child->Width());
      break;
    case alClient:
      break;
    }
  }
  if (box.isEmpty())
    return {};
  // Unaligned controls sit beside the bands on the left and top already.
  const int marginX = box.left() - bands.left();
  const int marginY = box.top() - bands.top();
  return QSize(box.right() + 1 + marginX + bands.right(), box.bottom() + 1 + marginY + bands.bottom());
}

} // namespace toolkit
