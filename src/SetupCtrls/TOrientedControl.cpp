#include "SetupCtrls/TOrientedControl.h"

#include "toolkit/core/QueuedCall.h"

#include <cstring>

namespace SetupCtrls {

TOrientedControl::TOrientedControl(TComponent *owner) : TPointerGraphicControl(owner)
{
  // Every paint copies the whole picture, drawn and turned to the control's
  // size: what lies behind needs no painting first.
  SetOpaque(true);
}

QSize TOrientedControl::UprightSize() const
{
  return IsVerticalPair(orientation_) ? QSize(Height(), Width()) : QSize(Width(), Height());
}

int TOrientedControl::QuarterTurns() const
{
  switch (orientation_) {
  case otUp:
    return 0;
  case otRight:
    return 1;
  case otDown:
    return 2;
  case otLeft:
    return 3;
  }
  return 0;
}

QPoint TOrientedControl::UprightPoint(QPoint point) const
{
  const int Wd = UprightSize().width();
  const int Hd = UprightSize().height();
  const int X = point.x(), Y = point.y();
  // Each case undoes the pixel move of turn() below.
  switch (orientation_) {
  case otUp:
    return {X, Y};
  case otDown: // (x, y) went to (Wd - 1 - x, Hd - 1 - y)
    return {Wd - 1 - X, Hd - 1 - Y};
  case otLeft: // (x, y) went to (y, Wd - 1 - x)
    return {Wd - 1 - Y, X};
  case otRight: // (x, y) went to (Hd - 1 - y, x)
    return {Y, Hd - 1 - X};
  }
  return point;
}

QRect TOrientedControl::TurnedRect(const QRect &upright) const
{
  const int Wd = UprightSize().width();
  const int Hd = UprightSize().height();
  // The pixel move of turn() below, for each corner pixel.
  const auto turned = [&](QPoint p) -> QPoint {
    switch (orientation_) {
    case otUp:
      return p;
    case otDown:
      return {Wd - 1 - p.x(), Hd - 1 - p.y()};
    case otLeft:
      return {p.y(), Wd - 1 - p.x()};
    case otRight:
      return {Hd - 1 - p.y(), p.x()};
    }
    return p;
  };
  return QRect(turned(upright.topLeft()), turned(upright.bottomRight())).normalized();
}

void TOrientedControl::DrawUprightOn(toolkit::TCanvas &canvas) const
{
  const QSize size = UprightSize();
  if (!size.isEmpty())
    DrawUpright(canvas, size.width(), size.height());
}

void TOrientedControl::Click()
{
  if (const std::optional<QPoint> point = ClickPoint())
    UprightClick(UprightPoint(*point));
  TPointerGraphicControl::Click();
}

QString TOrientedControl::HintAt(QPoint point) const
{
  return UprightHint(UprightPoint(point));
}

void TOrientedControl::UprightClick(QPoint) {}

QString TOrientedControl::UprightHint(QPoint) const
{
  return {};
}

void TOrientedControl::SetOrientation(TOrientationType value)
{
  if (value == orientation_)
    return;
  if (IsVerticalPair(value) != IsVerticalPair(orientation_))
    sizeSwapPending_ = true;
  orientation_ = value;
  PictureChanged();
}

void TOrientedControl::PictureChanged()
{
  DropPicture();
  Invalidate();
  AccessibleChanged();
}

void TOrientedControl::turn()
{
  const int Wd = upright_.Width();
  const int Hd = upright_.Height();
  switch (orientation_) {
  case otUp:
    oriented_.SetSize(Wd, Hd);
    for (int y = 0; y < Hd; ++y)
      std::memcpy(oriented_.ScanLine(y), upright_.ScanLine(y), sizeof(std::uint32_t) * Wd);
    break;
  case otDown:
    oriented_.SetSize(Wd, Hd);
    for (int y = 0; y < Hd; ++y) {
      const std::uint32_t *src = upright_.ScanLine(y);
      std::uint32_t *dst = oriented_.ScanLine(Hd - 1 - y);
      for (int x = 0; x < Wd; ++x)
        dst[Wd - 1 - x] = src[x];
    }
    break;
  case otLeft: // (x, y) goes to (y, Wd - 1 - x)
    oriented_.SetSize(Hd, Wd);
    for (int y = 0; y < Hd; ++y) {
      const std::uint32_t *src = upright_.ScanLine(y);
      for (int x = 0; x < Wd; ++x)
        oriented_.ScanLine(Wd - 1 - x)[y] = src[x];
    }
    break;
  case otRight: // (x, y) goes to (Hd - 1 - y, x)
    oriented_.SetSize(Hd, Wd);
    for (int y = 0; y < Hd; ++y) {
      const std::uint32_t *src = upright_.ScanLine(y);
      for (int x = 0; x < Wd; ++x)
        oriented_.ScanLine(x)[Hd - 1 - y] = src[x];
    }
    break;
  }
}

void TOrientedControl::Paint(toolkit::TCanvas &canvas)
{
  const bool vertical = IsVerticalPair(orientation_);
  const int Wd = vertical ? Height() : Width();
  const int Hd = vertical ? Width() : Height();
  // A new size is a change too; comparing the sizes catches every resize,
  // including those made while the control was hidden.
  if (!pictureCurrent_ || upright_.Width() != Wd || upright_.Height() != Hd) {
    upright_.SetSize(Wd, Hd);
    if (Wd > 0 && Hd > 0) {
      toolkit::TCanvas upright(upright_);
      DrawUpright(upright, Wd, Hd);
      ++uprightDrawings_;
    } // the canvas lets go of the bitmap before it is read
    turn();
    pictureCurrent_ = true;
    denseCurrent_ = false;
  }

  if (sizeSwapPending_) {
    sizeSwapPending_ = false;
    if (hasPainted_)
      queueSizeExchange();
  }

  canvas.Draw(0, 0, pictureFor(canvas.PixelRatio()));
  PaintMark(canvas);
  hasPainted_ = true;
}

const toolkit::TBitmap &TOrientedControl::pictureFor(double ratio)
{
  // The pictures are drawn pixel for pixel at their size; a denser screen
  // gets that exact drawing enlarged to its own pixels, made once per change
  // like the turn, rather than the screen's enlargement of the small one.
  if (ratio == 1.0)
    return oriented_;
  if (!denseCurrent_ || dense_.PixelRatio() != ratio) {
    dense_.AssignEnlarged(oriented_, ratio);
    denseCurrent_ = true;
  }
  return dense_;
}

void TOrientedControl::queueSizeExchange()
{
  // The exchange of Width and Height belongs to this paint, but resizing a
  // widget from inside its own paintEvent is not safe in Qt. The resize is
  // queued instead: it runs as soon as control returns to the event loop,
  // right after this paint, and the paint it causes draws the picture at the
  // new size. For that one paint the turned picture is shown in the old
  // bounds.
  toolkit::QueueCall(this, [this] { SetBounds(Left(), Top(), Height(), Width()); });
}

} // namespace SetupCtrls
