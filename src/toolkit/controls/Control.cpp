#include "toolkit/controls/Control.h"

#include "toolkit/controls/Anchoring.h"
#include "toolkit/controls/ControlAccessible.h"
#include "toolkit/forms/Form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPair>
#include <QPalette>

#include <algorithm>

namespace toolkit {

// What widget paints in rect, its background included.
static void renderArea(QWidget *widget, TBitmap &bitmap, QRect rect)
{
  bitmap.SetUnitSize(rect.width(), rect.height());
  bitmap.Image().fill(widget->palette().color(widget->backgroundRole()));
  widget->render(&bitmap.Image(), QPoint(), QRegion(rect), QWidget::DrawWindowBackground);
}

TControl::TControl(QWidget *parent) : QWidget(parent)
{
  setAttribute(Qt::WA_Hover, false);
  TControlAccessible::Install();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
  setGeometry(left, top, std::max(0, width), std::max(0, height));
}

bool TControl::Focused() const
{
  QWidget *focus = QApplication::focusWidget();
  return focus && (focus == this || isAncestorOf(focus));
}

void TControl::SetFont(const TFont &value)
{
  font_ = value;
  parentFont_ = false;
  ApplyFont(this, value);
}

void TControl::SetParentFont(bool value)
{
  if (value == parentFont_)
    return;
  parentFont_ = value;
  if (value) {
    font_ = TFont();
    setFont(QFont()); // inherit the parent's again
    setPalette(QPalette());
  }
}

void TControl::SetAnchors(TAnchors value)
{
  anchors_ = value;
  AnchorsChanged(this);
}

void TControl::SetAlign(TAlign value)
{
  align_ = value;
  AlignChanged(this);
}

QWidget *TControl::Parent() const
{
  return ParentControl(this);
}

void TControl::SetParent(QWidget *parent)
{
  SetParentControl(this, parent);
}

void TControl::Invalidate()
{
  ++repaintRequests_;
  update();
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
  repaint();
}

QSize TControl::ParentSize() const
{
  QWidget *parent = Parent();
  if (auto *form = qobject_cast<TForm *>(parent))
    return QSize(form->Width(), form->Height());
  return parent ? parent->size() : QSize();
}

void TControl::FollowParent()
{
  followParent_ = true;
  QWidget *parent = Parent();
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

bool TControl::event(QEvent *event)
{
  if (event->type() == QEvent::ParentChange && followParent_)
    FollowParent();
  if (event->type() == QEvent::Show) {
    const bool first = !shown_;
    shown_ = true;
    BeforeShow(first);
  }
  return QWidget::event(event);
}

bool TControl::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == followed_) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowStateChange:
      ParentBoundsChanged();
      break;
    default:
      break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TControl::resizeEvent(QResizeEvent *event)
{
  QWidget::resizeEvent(event);
  Resized();
}

void TControl::PaintArea(TBitmap &bitmap, QRect rect)
{
  renderArea(this, bitmap, rect);
}

void TControl::PaintParentArea(TBitmap &bitmap) const
{
  QWidget *parent = parentWidget();
  if (auto *control = qobject_cast<TControl *>(parent))
    control->PaintArea(bitmap, geometry());
  else if (parent)
    renderArea(parent, bitmap, geometry());
  else
    bitmap.Fill(0xFFFFFF);
}

void TControl::paintEvent(QPaintEvent *)
{
  TCanvas canvas(this);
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
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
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

QWidget *PlaceOn(QWidget *parent)
{
  if (auto *form = qobject_cast<TForm *>(parent))
    return form->ClientArea();
  return parent;
}

namespace {

// Whether Tab can reach widget or a control inside it.
bool reachedByTab(const QWidget *widget)
{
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

void OrderTabStops(QWidget *parent)
{
  QList<QPair<int, QWidget *>> placed;
  QList<QWidget *> unplaced;
  for (QObject *child : parent->children()) {
    auto *control = qobject_cast<TControl *>(child);
    if (!control || control->isWindow())
      continue;
    if (control->TabOrder() >= 0)
      placed.append({control->TabOrder(), control});
    else if (reachedByTab(control))
      unplaced.append(control);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  QList<QWidget *> order;
  for (const auto &[place, control] : placed)
    order.append(control);
  order.append(unplaced);
  for (qsizetype i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
}

void OrderTabStopsWithin(QWidget *container)
{
  OrderTabStops(container);
  for (QObject *child : container->children()) {
    auto *inner = qobject_cast<QWidget *>(child);
    if (inner && !inner->isWindow())
      OrderTabStopsWithin(inner);
  }
}

void SetParentControl(QWidget *control, QWidget *parent)
{
  parent = PlaceOn(parent);
  if (control->parentWidget() == parent)
    return;
  // A control is visible unless it was hidden: one made without a parent
  // shows on the parent it is given, as one made on it would.
  const bool visible = !control->isHidden() || !control->testAttribute(Qt::WA_WState_ExplicitShowHide);
  control->setParent(parent);
  if (visible)
    control->show();
}

QWidget *ParentControl(const QWidget *control)
{
  QWidget *parent = control->parentWidget();
  if (parent && parent->property("_toolkit_client_area").toBool())
    return parent->parentWidget();
  return parent;
}

TControl *FindControl(QWidget *widget)
{
  for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (auto *control = qobject_cast<TControl *>(w))
      return control;
  }
  return nullptr;
}

QRect BoundsOf(const QWidget *control)
{
  return control ? control->geometry() : QRect();
}

TForm *ParentForm(const QWidget *control)
{
  return control ? qobject_cast<TForm *>(control->window()) : nullptr;
}

QList<QWidget *> ChildControls(const QWidget *parent)
{
  if (auto *form = qobject_cast<const TForm *>(parent))
    parent = form->ClientArea();
  QList<QWidget *> controls;
  for (QObject *child : parent->children()) {
    auto *widget = qobject_cast<QWidget *>(child);
    if (widget && !widget->isWindow())
      controls.append(widget);
  }
  return controls;
}

TControl *FirstTabStop(QWidget *container)
{
  if (!container)
    return nullptr;
  // The window's focus chain runs through a container's controls in their
  // tab order; it leaves the container once they are all passed.
  QWidget *window = container->window();
  for (QWidget *w = container->nextInFocusChain(); w != container && container->isAncestorOf(w);
       w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window))
      return FindControl(w);
  }
  return nullptr;
}

} // namespace toolkit
