#include "toolkit/controls/PointerGraphicControl.h"

#include "toolkit/controls/ReaderNotice.h"
#include "toolkit/controls/WinControl.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace toolkit {

namespace {

// How far below its part the hint of a marked part shows.
constexpr int kHintBelowPart = 4;

} // namespace

TPointerGraphicControl::TPointerGraphicControl(TComponent *owner) : TGraphicControl(owner)
{
  // Hints follow the pointer over the parts without a button held.
  Surface()->setMouseTracking(true);
}

QString TPointerGraphicControl::HintAt(QPoint) const
{
  return {};
}

QRect TPointerGraphicControl::PartRect(int) const
{
  return ClientRect();
}

QString TPointerGraphicControl::PartHint(int) const
{
  return {};
}

QList<TPointerGraphicControl *> TPointerGraphicControl::PartGroup() const
{
  return {const_cast<TPointerGraphicControl *>(this)};
}

void TPointerGraphicControl::SetParent(TWinControl *parent)
{
  TGraphicControl::SetParent(parent);
  if (PartCount() <= 0)
    return;
  // The row's first control on the screen is its Tab stop until the mark
  // goes elsewhere.
  TPointerGraphicControl *holder = rowParts().front().Control;
  for (TPointerGraphicControl *control : PartGroup())
    if (control->Surface()->hasFocus())
      holder = control;
  keepTabStopOn(holder);
}

void TPointerGraphicControl::keepTabStopOn(TPointerGraphicControl *holder) const
{
  // Tab only: a click works a part as it always did, without moving the
  // focus (nor the mark) from where the keys left them.
  for (TPointerGraphicControl *control : PartGroup())
    control->Surface()->setFocusPolicy(control == holder ? Qt::TabFocus : Qt::NoFocus);
  // The stop takes its place in the tab order where the row stands, also
  // when the row was made after its window was read.
  if (TWinControl *parent = holder->Parent())
    OrderTabStops(parent);
}

QList<TPointerGraphicControl::TMarkPlace> TPointerGraphicControl::rowParts() const
{
  QList<TMarkPlace> parts;
  for (TPointerGraphicControl *control : PartGroup())
    for (int part = 0; part < control->PartCount(); ++part)
      parts.append({control, part});
  const auto onScreen = [](const TMarkPlace &place) {
    return place.Control->ClientToScreen(place.Control->PartRect(place.Part).center());
  };
  std::stable_sort(parts.begin(), parts.end(), [&](const TMarkPlace &a, const TMarkPlace &b) {
    const QPoint pa = onScreen(a), pb = onScreen(b);
    return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
  });
  return parts;
}

void TPointerGraphicControl::MarkPart(int part)
{
  if (part < 0 || part >= PartCount())
    return;
  markedPart_ = part;
  Invalidate();
  showMarkedHint();
  AccessibleChanged();
}

void TPointerGraphicControl::PressMarkedPart()
{
  if (markedPart_ < 0 || markedPart_ >= PartCount())
    return;
  // Exactly what a click in the middle of the part does.
  clickPoint_ = PartRect(markedPart_).center();
  Click();
  clickPoint_.reset();
  showMarkedHint();
  AccessibleChanged();
  tellMarkedPart();
}

void TPointerGraphicControl::tellMarkedPart()
{
  const QString hint = markShows() ? PartHint(markedPart_) : QString();
  if (hint.isEmpty())
    return;
  if (!notice_)
    notice_ = new TReaderNotice(Surface());
  notice_->Show(hint);
}

bool TPointerGraphicControl::markShows() const
{
  return markedPart_ >= 0 && markedPart_ < PartCount() && Surface()->hasFocus();
}

QString TPointerGraphicControl::AccessibleMarkedPart() const
{
  return markShows() ? PartHint(markedPart_) : QString();
}

void TPointerGraphicControl::PaintMark(TCanvas &canvas) const
{
  if (!markShows())
    return;
  const QRect part = PartRect(markedPart_).intersected(ClientRect());
  canvas.DrawFocusRect(part.left(), part.top(), part.right() + 1, part.bottom() + 1);
}

void TPointerGraphicControl::showMarkedHint() const
{
  const QString hint = markShows() ? PartHint(markedPart_) : QString();
  if (hint.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  const QRect part = PartRect(markedPart_);
  QToolTip::showText(ClientToScreen(QPoint(part.left(), part.bottom() + kHintBelowPart)), hint, Surface());
}

void TPointerGraphicControl::moveMark(int key)
{
  const QList<TMarkPlace> parts = rowParts();
  if (parts.isEmpty())
    return;
  qsizetype at = -1;
  for (qsizetype i = 0; i < parts.size(); ++i)
    if (parts[i].Control == this && parts[i].Part == markedPart_)
      at = i;
  qsizetype to = at;
  switch (key) {
  case Qt::Key_Left:
  case Qt::Key_Up:
    to = at < 0 ? 0 : std::max<qsizetype>(0, at - 1);
    break;
  case Qt::Key_Right:
  case Qt::Key_Down:
    to = std::min(parts.size() - 1, at + 1);
    break;
  case Qt::Key_Home:
    to = 0;
    break;
  case Qt::Key_End:
    to = parts.size() - 1;
    break;
  default:
    return;
  }
  const TMarkPlace &place = parts[to];
  if (place.Control == this) {
    MarkPart(place.Part);
    tellMarkedPart();
    return;
  }
  // On into the next control of the row, which takes the focus and the mark.
  place.Control->markedPart_ = place.Part;
  place.Control->SetFocus();
}

bool TPointerGraphicControl::WidgetEvent(QEvent *event)
{
  if (event->type() == QEvent::ToolTip) {
    auto *help = static_cast<QHelpEvent *>(event);
    const QString hint = HintAt(help->pos());
    if (hint.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), hint, Surface());
    }
    return true;
  }
  return TGraphicControl::WidgetEvent(event);
}

void TPointerGraphicControl::keyPressEvent(QKeyEvent *event)
{
  if (PartCount() <= 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    TGraphicControl::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_Home:
  case Qt::Key_End:
    moveMark(event->key());
    break;
  case Qt::Key_Space:
    PressMarkedPart();
    break;
  default:
    TGraphicControl::keyPressEvent(event);
    return;
  }
  event->accept();
}

void TPointerGraphicControl::focusInEvent(QFocusEvent *event)
{
  TGraphicControl::focusInEvent(event);
  if (PartCount() <= 0)
    return;
  if (!(Surface()->focusPolicy() & Qt::TabFocus))
    keepTabStopOn(this);
  if (markedPart_ < 0 || markedPart_ >= PartCount()) {
    // Coming in from before the row, the mark starts at the control's first
    // part on the screen; from after it (Shift+Tab), at its last.
    QList<int> mine;
    for (const TMarkPlace &place : rowParts())
      if (place.Control == this)
        mine.append(place.Part);
    markedPart_ = event->reason() == Qt::BacktabFocusReason ? mine.back() : mine.front();
  }
  MarkPart(markedPart_);
}

void TPointerGraphicControl::focusOutEvent(QFocusEvent *event)
{
  TGraphicControl::focusOutEvent(event);
  if (PartCount() <= 0)
    return;
  QToolTip::hideText();
  Invalidate();
  AccessibleChanged();
}

void TPointerGraphicControl::mousePressEvent(QMouseEvent *event)
{
  // What the hint said may no longer hold once the click has done its work.
  QToolTip::hideText();
  TGraphicControl::mousePressEvent(event);
}

void TPointerGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
  // The base class decides whether this release makes a click and runs
  // Click from inside; the point is there for that call only.
  clickPoint_ = event->position().toPoint();
  TGraphicControl::mouseReleaseEvent(event);
  clickPoint_.reset();
}

void TPointerGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
  // A hint already showing follows the pointer from part to part; one that
  // is not showing waits for the pointer to rest, as every hint does.
  if (QToolTip::isVisible()) {
    const QString hint = HintAt(event->position().toPoint());
    if (hint.isEmpty())
      QToolTip::hideText();
    else if (hint != QToolTip::text())
      QToolTip::showText(event->globalPosition().toPoint(), hint, Surface());
  }
  TGraphicControl::mouseMoveEvent(event);
}

} // namespace toolkit
