/*
 * Implements a control that holds a widget, surface_, and reads or writes its geometry, visibility
 * and focus there. The event methods turn what happens to the surface into Paint, Resized, Click
 * and the On... events, or hand it back to the surface's Default methods. SetParent keeps the
 * parent link, the widget tree and the parents' notifications in step, while anchors and alignment
 * are stored here and applied by the anchoring functions. The functions at the end work on whole
 * containers: they chain the tab order and find the control that a widget belongs to.
 */
#include "toolkit/controls/Control.h"

#include "toolkit/controls/Anchoring.h"
#include "toolkit/controls/ControlAccessible.h"
#include "toolkit/controls/ControlSurface.h"
#include "toolkit/controls/WinControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QPainter>
#include <QPair>
#include <QPalette>

#include <algorithm>

namespace toolkit {

// What widget paints in rect, its background included.
static void renderArea(QWidget *widget, TBitmap &bitmap, QRect rect)
{
  // The bitmap takes the size of rect, and the top-left corner of rect lands at its (0, 0).
  bitmap.SetUnitSize(rect.width(), rect.height());
  bitmap.Image().fill(widget->palette().color(widget->backgroundRole()));
  // DrawChildren is left out of the flags, so child widgets do not appear in the bitmap.
  widget->render(&bitmap.Image(), QPoint(), QRegion(rect), QWidget::DrawWindowBackground);
}

namespace {
// The parent the controls made now are made on (TMadeOn).
TWinControl *madeOn = nullptr;
} // namespace

// Scopes nest: each remembers the parent set before it and puts it back at its end, so they must
// end in the reverse order of their start.
TMadeOn::TMadeOn(TWinControl *parent) : previous_(madeOn)
{
  madeOn = parent;
}

TMadeOn::~TMadeOn()
{
  madeOn = previous_;
}

// Inside a TMadeOn scope the surface starts out as a child of that parent's client widget, but
// parent_ is not set by this. SetParent still has to be called, and then finds the widget already
// in place.
TControl::TControl(TComponent *owner)
    : TComponent(owner), surface_(new TControlSurface(this, madeOn ? madeOn->ClientWidget() : nullptr))
{
  surface_->setAttribute(Qt::WA_Hover, false);
  TControlAccessible::Install();
}

TControl::~TControl()
{
  // What the control owns goes first, while its surface still stands: a
  // window owned by it has its own window inside that surface.
  DestroyComponents();
  surface_->Release();
  delete surface_;
}

QWidget *TControl::Surface() const
{
  return surface_;
}

QRect TControl::BoundsRect() const
{
  return surface_->geometry();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
  // A negative size becomes 0, so a width worked out as -5 gives an empty control.
  surface_->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void TControl::SetLeft(int value)
{
  const QRect r = BoundsRect();
  SetBounds(value, r.y(), r.width(), r.height());
}

void TControl::SetTop(int value)
{
  const QRect r = BoundsRect();
  SetBounds(r.x(), value, r.width(), r.height());
}

void TControl::SetWidth(int value)
{
  const QRect r = BoundsRect();
  SetBounds(r.x(), r.y(), value, r.height());
}

void TControl::SetHeight(int value)
{
  const QRect r = BoundsRect();
  SetBounds(r.x(), r.y(), r.width(), value);
}

int TControl::ClientWidth() const
{
  return surface_->width();
}

int TControl::ClientHeight() const
{
  return surface_->height();
}

void TControl::SetClientWidth(int value)
{
  // Adds whatever the control takes up around its client area: with Width 200 and ClientWidth 190,
  // asking for 300 sets the width to 310.
  SetWidth(value + Width() - ClientWidth());
}

void TControl::SetClientHeight(int value)
{
  SetHeight(value + Height() - ClientHeight());
}

bool TControl::Visible() const
{
  // Tells whether the control itself is hidden, whatever its parents are: it stays true on a
  // hidden parent, where Showing is false.
  return !surface_->isHidden();
}

void TControl::SetVisible(bool value)
{
  surface_->setVisible(value);
}

bool TControl::Enabled() const
{
  return surface_->isEnabled();
}

void TControl::SetEnabled(bool value)
{
  surface_->setEnabled(value);
}

void TControl::SetFocus()
{
  surface_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const
{
  QWidget *focus = QApplication::focusWidget();
  // Focus on a widget inside the control counts as the control's own.
  return focus && (focus == surface_ || surface_->isAncestorOf(focus));
}

QPoint TControl::ClientToScreen(QPoint point) const
{
  return surface_->mapToGlobal(point);
}

QPoint TControl::ScreenToClient(QPoint point) const
{
  return surface_->mapFromGlobal(point);
}

void TControl::SetOpaque(bool value)
{
  // Qt no longer clears the background before painting an opaque control, so Paint must then cover
  // every pixel.
  surface_->setAttribute(Qt::WA_OpaquePaintEvent, value);
}

bool TControl::Opaque() const
{
  return surface_->testAttribute(Qt::WA_OpaquePaintEvent);
}

bool TControl::Showing() const
{
  return surface_->isVisible();
}

void TControl::BringToFront()
{
  surface_->raise();
}

void TControl::SetFont(const TFont &value)
{
  font_ = value;
  parentFont_ = false;
  ApplyFont(surface_, value);
}

void TControl::SetParentFont(bool value)
{
  if (value == parentFont_)
    return;
  // Turning this off only sets the flag and leaves the font as it is; turning it on drops the
  // control's own font and colours.
  parentFont_ = value;
  if (value) {
    font_ = TFont();
    surface_->setFont(QFont()); // inherit the parent's again
    surface_->setPalette(QPalette());
  }
}

void TControl::SetAnchors(TAnchors value)
{
  // Stored first, since AnchorsChanged reads it back. That call also forgets the child's old
  // anchoring rule, so the next resize of the parent starts from where the child stands then.
  anchors_ = value;
  AnchorsChanged(this);
}

void TControl::SetAlign(TAlign value)
{
  // Any value but alNone lays out the parent's aligned children at once; alNone leaves the control
  // where it is.
  align_ = value;
  AlignChanged(this);
}

void TControl::SetParent(TWinControl *parent)
{
  if (parent == parent_)
    return;
  // A control is visible unless it was hidden: one made without a parent
  // shows on the parent it is given, as one made on it would.
  const bool visible = !surface_->isHidden() || !surface_->testAttribute(Qt::WA_WState_ExplicitShowHide);
  TWinControl *previous = parent_;
  parent_ = parent;
  QWidget *client = parent ? parent->ClientWidget() : nullptr;
  if (surface_->parentWidget() != client) { // not where it was made (TMadeOn)
    const bool moving = surface_->parentWidget() && client;
    if (moving)
      TControlAccessible::Leave(surface_);
    // Qt hides a widget when its parent changes, which is why visible is worked out beforehand and
    // the surface is shown again below.
    surface_->setParent(client);
    if (moving)
      TControlAccessible::Arrive(surface_);
  }
  // Without a parent the surface would appear as a window of its own, so it is not shown.
  if (visible && parent)
    surface_->show();
  // Moves the event filter from the old parent's surface to the new one's.
  if (followParent_)
    FollowParent();
  // Both parents are told last, the old one first, when parent_ and the widget tree already show
  // the new state.
  if (previous)
    previous->ControlChanged(this, false);
  if (parent)
    parent->ControlChanged(this, true);
}

void TControl::Invalidate()
{
  // Counts requests, not paintings: Qt may merge several updates into one paint event, while
  // Repaint, counted here too, paints at once.
  ++repaintRequests_;
  surface_->update();
}

void TControl::PointerEnter(int) {}
void TControl::PointerLeave(int) {}

void TControl::Click()
{
  Raise(OnClick, this);
}

void TControl::SetAccessibleName(const QString &value)
{
  accessibleName_ = value;
  AccessibleChanged();
}

void TControl::AccessibleChanged() const
{
  TControlAccessible::Announce(this);
}

void TControl::Paint(TCanvas &) {}

void TControl::Repaint()
{
  ++repaintRequests_;
  surface_->repaint();
}

QSize TControl::ParentSize() const
{
  // Without a parent the size is invalid, which is QSize's default.
  return parent_ ? parent_->BoundsRect().size() : QSize();
}

void TControl::FollowParent()
{
  // Stays set, so that SetParent calls this again for each new parent. Calling it twice for the
  // same parent changes nothing, and the old filter is removed before the new one is installed, so
  // one parent at a time is watched.
  followParent_ = true;
  QWidget *parent = parent_ ? parent_->Surface() : nullptr;
  if (parent == followed_)
    return;
  if (followed_)
    followed_->removeEventFilter(this);
  followed_ = parent;
  if (parent)
    parent->installEventFilter(this);
}

void TControl::BeforeShow(bool) {}
void TControl::Resized() {}
void TControl::ParentBoundsChanged() {}

bool TControl::WidgetEvent(QEvent *event)
{
  if (event->type() == QEvent::Show) {
    // True for the first show event only. BeforeShow runs before the surface handles the event, so
    // what it changes is in place by then.
    const bool first = !shown_;
    shown_ = true;
    BeforeShow(first);
  }
  return surface_->DefaultEvent(event);
}

bool TControl::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == followed_) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowStateChange:
      // The event is only observed here; whether it goes on to the parent is left to the base
      // class.
      ParentBoundsChanged();
      break;
    default:
      break;
    }
  }
  return TComponent::eventFilter(watched, event);
}

void TControl::resizeEvent(QResizeEvent *)
{
  Resized();
}

void TControl::moveEvent(QMoveEvent *) {}

void TControl::showEvent(QShowEvent *event)
{
  surface_->DefaultShow(event);
}

void TControl::closeEvent(QCloseEvent *event)
{
  surface_->DefaultClose(event);
}

void TControl::changeEvent(QEvent *event)
{
  surface_->DefaultChange(event);
}

void TControl::keyPressEvent(QKeyEvent *event)
{
  surface_->DefaultKeyPress(event);
}

void TControl::keyReleaseEvent(QKeyEvent *event)
{
  surface_->DefaultKeyRelease(event);
}

void TControl::focusInEvent(QFocusEvent *event)
{
  surface_->DefaultFocusIn(event);
}

void TControl::focusOutEvent(QFocusEvent *event)
{
  surface_->DefaultFocusOut(event);
}

void TControl::inputMethodEvent(QInputMethodEvent *event)
{
  surface_->DefaultInputMethod(event);
}

void TControl::PaintArea(TBitmap &bitmap, QRect rect)
{
  renderArea(surface_, bitmap, rect);
}

void TControl::PaintParentArea(TBitmap &bitmap) const
{
  QWidget *parent = surface_->parentWidget();
  // The surface's geometry is in its parent's coordinates, so it names the very area behind the
  // control. A parent that is a control paints it through its own PaintArea, a plain widget is
  // rendered directly, and with no parent the bitmap turns white.
  if (TControl *control = ControlOfSurface(parent))
    control->PaintArea(bitmap, surface_->geometry());
  else if (parent)
    renderArea(parent, bitmap, surface_->geometry());
  else
    bitmap.Fill(0xFFFFFF);
}

void TControl::paintEvent(QPaintEvent *)
{
  TCanvas canvas(surface_);
  Paint(canvas);
}

void TControl::enterEvent(QEnterEvent *)
{
  PointerEnter(0);
}

void TControl::leaveEvent(QEvent *)
{
  PointerLeave(0);
}

static TMouseButton buttonOf(const QMouseEvent *event)
{
  switch (event->button()) {
  case Qt::RightButton:
    return mbRight;
  case Qt::MiddleButton:
    return mbMiddle;
  default:
    return mbLeft;
  }
}

void TControl::mousePressEvent(QMouseEvent *event)
{
  if (event->button() == Qt::LeftButton)
    pressed_ = true;
  Raise(OnMouseDown, this, buttonOf(event), event->position().toPoint().x(), event->position().toPoint().y());
}

void TControl::mouseReleaseEvent(QMouseEvent *event)
{
  // A click needs both the press and the release on the surface: pressed at (5, 5) and released at
  // (-3, 5), it is none. This is settled before OnMouseUp is raised, and Click follows that event.
  const bool click = pressed_ && event->button() == Qt::LeftButton && surface_->rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton)
    pressed_ = false;
  Raise(OnMouseUp, this, buttonOf(event), event->position().toPoint().x(), event->position().toPoint().y());
  if (click)
    Click();
}

void TControl::mouseMoveEvent(QMouseEvent *event)
{
  Raise(OnMouseMove, this, event->position().toPoint().x(), event->position().toPoint().y());
}

void TControl::mouseDoubleClickEvent(QMouseEvent *event)
{
  // The second press of a double click is a double click, not a second
  // click: its release clicks nothing.
  pressed_ = false;
  Raise(OnDblClick, this);
  event->accept();
}

namespace {

// Whether Tab can reach widget or a control inside it.
bool reachedByTab(const QWidget *widget)
{
  // The Tab bit is part of Qt::StrongFocus and Qt::WheelFocus but not of Qt::ClickFocus. Hidden or
  // disabled widgets count as well, since only the policy is looked at.
  if (widget->focusPolicy() & Qt::TabFocus)
    return true;
  for (QObject *child : widget->children()) {
    auto *inner = qobject_cast<QWidget *>(child);
    if (inner && !inner->isWindow() && reachedByTab(inner))
      return true;
  }
  return false;
}

} // namespace

// Controls with a TabOrder of 0 or more come first, in that order; the others follow in list order
// if Tab can reach them. For A, B, C and D with 2, -1, 0 and 2 the result is C, A, D, B.
void OrderTabStops(TWinControl *parent)
{
  QList<QPair<int, QWidget *>> placed;
  QList<QWidget *> unplaced;
  for (TControl *control : parent->ControlList()) {
    if (control->TabOrder() >= 0)
      placed.append({control->TabOrder(), control->Surface()});
    else if (reachedByTab(control->Surface()))
      unplaced.append(control->Surface());
  }
  // Stable, so that controls sharing a number keep their order in the list.
  std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  QList<QWidget *> order;
  for (const auto &[place, surface] : placed)
    order.append(surface);
  order.append(unplaced);
  // Links neighbours from first to last, as setTabOrder needs: each call places the second widget
  // after the first. Fewer than two widgets leave nothing to link.
  for (qsizetype i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
}

void OrderTabStopsWithin(TWinControl *container)
{
  // Each call orders only the container's direct controls; the loop then goes down into those that
  // are containers themselves.
  OrderTabStops(container);
  for (TControl *control : container->ControlList()) {
    if (auto *inner = qobject_cast<TWinControl *>(control))
      OrderTabStopsWithin(inner);
  }
}

TControl *FindControl(QWidget *widget)
{
  // Climbs from the widget to the nearest control. The window itself is still tried, but not its
  // parent, so a widget in a dialog never yields a control of the window that owns the dialog.
  for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (TControl *control = ControlOfSurface(w))
      return control;
  }
  return nullptr;
}

TControl *FirstTabStop(TWinControl *container)
{
  if (!container)
    return nullptr;
  // The window's focus chain runs through a container's controls in their
  // tab order; it leaves the container once they are all passed.
  QWidget *start = container->ClientWidget();
  QWidget *window = start->window();
  for (QWidget *w = start->nextInFocusChain(); w != start && start->isAncestorOf(w); w = w->nextInFocusChain()) {
    // Visibility is asked relative to the window, so a stop is found even before the window is
    // shown.
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window))
      return FindControl(w);
  }
  return nullptr;
}

} // namespace toolkit
