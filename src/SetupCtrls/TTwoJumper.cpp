#include "SetupCtrls/TTwoJumper.h"

#include "SetupCtrls/TRadioPanel.h"
#include "toolkit/Component.h"

#include <algorithm>
#include <cmath>

using namespace toolkit;

TTwoJumper::TTwoJumper(QWidget *parent) : TGraphicControl(parent)
{
  SetBounds(Left(), Top(), 34, 18);
}

void TTwoJumper::SetClosed(bool value)
{
  AssignAndRepaint(closed_, value);
}

void TTwoJumper::SetBaseColor(TColor value)
{
  AssignAndRepaint(baseColor_, value);
}

void TTwoJumper::SetPinColor(TColor value)
{
  AssignAndRepaint(pinColor_, value);
}

void TTwoJumper::SetJumperColor(TColor value)
{
  AssignAndRepaint(jumperColor_, value);
}

void TTwoJumper::SetOrientation(TOrientationType value)
{
  if (picture_.SetOrientation(value))
    Invalidate();
}

void TTwoJumper::SetBorderStyle(TBorderStyle value)
{
  const TBorderStyle style = value == bsNone ? bsNone : bsSingle;
  if (style == borderStyle_)
    return;
  borderStyle_ = style;
  Invalidate();
}

void TTwoJumper::Click()
{
  // Stored directly: the radio selection below must see the inverted state.
  closed_ = !closed_;
  Invalidate();
  QWidget *parent = Parent();
  if (IsClass(parent, "TRadioPanel")) {
    auto *panel = static_cast<TRadioPanel *>(parent);
    if (panel->RadioEnabled)
      panel->SelectJumper(this);
  }
  TGraphicControl::Click();
}

TTwoJumper::PinGeometry TTwoJumper::PinsFor(int Wd, int Hd)
{
  // std::nearbyint rounds in the default mode: to nearest, halves to even.
  PinGeometry pins;
  pins.a = int(std::nearbyint(Wd / 3.5));
  pins.cx = pins.a + 1;
  pins.cy = Hd / 2;
  pins.r = std::min(pins.a / 3, int(std::nearbyint(Hd / 4.0)));
  return pins;
}

void TTwoJumper::drawUpright(TCanvas &canvas, int Wd, int Hd) const
{
  QWidget *parent = Parent();
  const TColor background =
      IsClass(parent, "TRadioPanel") ? static_cast<TRadioPanel *>(parent)->Color() : clBtnFace;
  canvas.Pen = TPen{background, TPenStyle::Solid};
  canvas.Brush = TBrush{background, TBrushStyle::Solid};
  canvas.Rectangle(0, 0, Wd, Hd);

  const TColor fill = closed_ ? jumperColor_ : baseColor_;
  canvas.Pen = TPen{borderStyle_ == bsSingle ? clBlack : fill, TPenStyle::Solid};
  canvas.Brush = TBrush{fill, TBrushStyle::Solid};
  if (closed_)
    canvas.Rectangle(0, 0, Wd, Hd);
  else
    canvas.RoundRect(1, 1, Wd - 1, Hd - 1, Hd / 2, Hd / 2);

  const PinGeometry pins = PinsFor(Wd, Hd);
  const int cx = pins.cx, cy = pins.cy, r = pins.r;
  canvas.Pen.Style = TPenStyle::Clear;
  canvas.Brush = TBrush{pinColor_, TBrushStyle::Solid};
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
  canvas.Ellipse(Wd - cx - r, cy - r, Wd - cx + r, cy + r);
}

void TTwoJumper::Paint(TCanvas &canvas)
{
  picture_.Paint(*this, canvas, [this](TCanvas &upright, int Wd, int Hd) { drawUpright(upright, Wd, Hd); });
}
