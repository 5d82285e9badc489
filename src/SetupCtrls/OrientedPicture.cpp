#include "SetupCtrls/OrientedPicture.h"

#include "toolkit/Control.h"

#include <QMetaObject>
#include <QPointer>
#include <cstring>

namespace SetupCtrls {

bool TOrientedPicture::SetOrientation(TOrientationType value)
{
  if (value == orientation_)
    return false;
  if (IsVerticalPair(value) != IsVerticalPair(orientation_))
    SizeSwapPending = true;
  orientation_ = value;
  return true;
}

void TOrientedPicture::Turn()
{
  const int Wd = UprightBitmap.Width();
  const int Hd = UprightBitmap.Height();
  switch (orientation_) {
  case otUp:
    OrientedBitmap.SetSize(Wd, Hd);
    for (int y = 0; y < Hd; ++y)
      std::memcpy(OrientedBitmap.ScanLine(y), UprightBitmap.ScanLine(y), sizeof(std::uint32_t) * Wd);
    break;
  case otDown:
    OrientedBitmap.SetSize(Wd, Hd);
    for (int y = 0; y < Hd; ++y) {
      const std::uint32_t *src = UprightBitmap.ScanLine(y);
      std::uint32_t *dst = OrientedBitmap.ScanLine(Hd - 1 - y);
      for (int x = 0; x < Wd; ++x)
        dst[Wd - 1 - x] = src[x];
    }
    break;
  case otLeft: // (x, y) goes to (y, Wd - 1 - x)
    OrientedBitmap.SetSize(Hd, Wd);
    for (int y = 0; y < Hd; ++y) {
      const std::uint32_t *src = UprightBitmap.ScanLine(y);
      for (int x = 0; x < Wd; ++x)
        OrientedBitmap.ScanLine(Wd - 1 - x)[y] = src[x];
    }
    break;
  case otRight: // (x, y) goes to (Hd - 1 - y, x)
    OrientedBitmap.SetSize(Hd, Wd);
    for (int y = 0; y < Hd; ++y) {
      const std::uint32_t *src = UprightBitmap.ScanLine(y);
      for (int x = 0; x < Wd; ++x)
        OrientedBitmap.ScanLine(x)[Hd - 1 - y] = src[x];
    }
    break;
  }
}

void TOrientedPicture::Paint(toolkit::TControl &control, toolkit::TCanvas &canvas, const DrawUpright &drawUpright)
{
  const bool vertical = IsVerticalPair(orientation_);
  const int Wd = vertical ? control.Height() : control.Width();
  const int Hd = vertical ? control.Width() : control.Height();
  UprightBitmap.SetSize(Wd, Hd);
  if (Wd > 0 && Hd > 0) {
    toolkit::TCanvas upright(&UprightBitmap.Image());
    drawUpright(upright, Wd, Hd);
  }
  Turn();

  if (SizeSwapPending) {
    SizeSwapPending = false;
    if (HasPainted) {
      // The exchange of Width and Height belongs to this paint, but resizing
      // a widget from inside its own paintEvent is not safe in Qt. The
      // resize is queued instead: it runs as soon as control returns to the
      // event loop, right after this paint, and the paint it causes draws
      // the picture at the new size. For that one paint the turned picture
      // is shown in the old bounds.
      QPointer<toolkit::TControl> target(&control);
      QMetaObject::invokeMethod(
          &control,
          [target] {
            if (target)
              target->SetBounds(target->Left(), target->Top(), target->Height(), target->Width());
          },
          Qt::QueuedConnection);
    }
  }

  canvas.Draw(0, 0, OrientedBitmap.Image());
  HasPainted = true;
}

} // namespace SetupCtrls
